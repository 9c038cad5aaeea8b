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
//
// Rows may be grouped: a group source names the rows that head a group, and those show only its
// label across the whole width (AppGridGroupRow), built as lazily as the others. They take no tap
// and the keyboard passes over them; the row source is not asked for them.
//
//     grid->setRows(entries.size(), [entries](int row) { return cellsOf(entries.at(row)); },
//                   [entries](int row) { return entries.at(row).groupLabel; });
//
// Texts follow the language: the screen's retranslate function gives the column labels again
// (setLabels), and on a language change the rows in view are filled again from the sources, so
// they show what the sources give in the new language.

#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/grid/app_grid_row.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppGridGroupRow;
class AppGridHeader;
class LazyListView;
class WindowWidthWatch;

class AppDataGrid : public QWidget {
    Q_OBJECT
public:
    using RowSource = std::function<AppGridRow::Cells(int row)>;
    // The label of a row that heads a group; nullopt for a data row.
    using GroupSource = std::function<std::optional<QString>(int row)>;

    explicit AppDataGrid(QList<AppGridColumn> columns, QWidget *parent = nullptr);

    void setRows(int count, RowSource source, GroupSource groups = {});
    void setRows(QList<AppGridRow::Cells> rows);
    void reloadRows(int count);
    int rowCount() const;

    void setOnRowTap(std::function<void(int row)> action) { m_onTap = std::move(action); }
    void setOnRowLongPress(std::function<void(int row)> action) { m_onLongPress = std::move(action); }

    // Inside a search list panel the cards have no side margin and their right edge fades.
    void setInSearchPanel(bool inPanel);

    // New labels for the columns in order (extra labels are ignored, missing ones keep theirs):
    // the header and the cards' labels show them at once.
    void setLabels(const QStringList &labels);

    bool isWide() const;
    const QList<AppGridColumn> &columns() const { return m_columns; }
    AppGridHeader *header() const { return m_header; }
    LazyListView *view() const { return m_view; }
    // The row widget of a data row in view, or null.
    AppGridRow *rowWidget(int row) const;
    // The heading of a group row in view, or null.
    AppGridGroupRow *groupRowWidget(int row) const;
    bool isGroupRow(int row) const;

private:
    QWidget *buildRow(int row, QWidget *reuse);
    QWidget *buildGroupRow(const QString &label, QWidget *reuse);
    void followWindow(int width);

    QList<AppGridColumn> m_columns;
    RowSource m_source;
    GroupSource m_groups;
    std::function<void(int)> m_onTap;
    std::function<void(int)> m_onLongPress;
    bool m_inPanel = false;
    AppGridHeader *m_header;
    LazyListView *m_view;
    WindowWidthWatch *m_window;
};
