#pragma once

// The responsive data grid: a table with a header in windows at least 800 wide, a card per row
// in narrower ones. Rows are built only for what is in view, so a grid of any length opens and
// scrolls at once; the rows are asked for by index.
//
//     auto *grid = new AppDataGrid({{tr("Number"), 1, 90}, {tr("Subject"), 3}, {tr("Client"), 2}});
//     grid->setRows(jobs.size(), [jobs](int row) -> AppGridRow::Cells {
//         const Job &job = jobs.at(row);
//         return {AppGridCell::Content(job.number).setBold(), {job.subject}, {job.client, job.address}};
//     });
//     grid->setOnRowTap([=](int row) { openJob(jobs.at(row)); });
//
// After the data changed, setRows again (back to the top) or reloadRows (the position stays).

#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/grid/app_grid_row.h"

#include <QWidget>

#include <functional>

class AppGridHeader;
class LazyListView;
class WindowWidthWatch;

class AppDataGrid : public QWidget {
    Q_OBJECT
public:
    using RowSource = std::function<AppGridRow::Cells(int row)>;

    explicit AppDataGrid(QList<AppGridColumn> columns, QWidget *parent = nullptr);

    void setRows(int count, RowSource source);
    void setRows(QList<AppGridRow::Cells> rows);
    void reloadRows(int count);
    int rowCount() const;

    void setOnRowTap(std::function<void(int row)> action) { m_onTap = std::move(action); }
    void setOnRowLongPress(std::function<void(int row)> action) { m_onLongPress = std::move(action); }

    // Inside a search list panel the cards have no side margin and their right edge fades.
    void setInSearchPanel(bool inPanel);

    bool isWide() const;
    const QList<AppGridColumn> &columns() const { return m_columns; }
    AppGridHeader *header() const { return m_header; }
    LazyListView *view() const { return m_view; }
    // The row widget of a row in view, or null.
    AppGridRow *rowWidget(int row) const;

private:
    QWidget *buildRow(int row, QWidget *reuse);
    void followWindow(int width);

    QList<AppGridColumn> m_columns;
    RowSource m_source;
    std::function<void(int)> m_onTap;
    std::function<void(int)> m_onLongPress;
    bool m_inPanel = false;
    AppGridHeader *m_header;
    LazyListView *m_view;
    WindowWidthWatch *m_window;
};
