#pragma once

// One row of the data grid. In windows at least 800 wide it is a table row: the cells in the
// columns' columnSlots (a missing cell stays empty), padding 12 by 8, a bottom hairline. In narrower
// windows it is a card: the leading fixed columns and the first flexible one (with up to three
// subtitle lines) on the top line, then fixed columns with a blank label at the end of that line;
// every other column becomes a line of its own under a thin divider, its label in a 96-wide area
// beside the cell. Missing cells leave their lines out.
//
//     auto *row = new AppGridRow(columns, {AppGridCell::Content(job.number).setBold(), {job.client}});
//     row->setOnTap([=] { openJob(job); });
//
// Most screens use AppDataGrid, which builds rows only for what is in view.

#include "ui_kit/grid/app_grid_cell.h"
#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/lists/tap_area.h"

#include <QList>

#include <optional>
#include <utility>

class WindowWidthWatch;

class AppGridRow : public TapArea {
    Q_OBJECT
public:
    using Cells = QList<AppGridCell::Content>;

    AppGridRow(QList<AppGridColumn> columns, Cells cells = {}, QWidget *parent = nullptr);

    void setCells(Cells cells);
    // The same columns with other labels (another language): the card form's labels follow.
    void setColumns(QList<AppGridColumn> columns);
    const Cells &cells() const { return m_cells; }
    // The widget showing the cell of a column; null when the row has no cell there.
    QWidget *cellWidget(int column) const;

    bool isWide() const { return m_wide; }
    // A table row in windows of every width (a small table inside a card has no card form).
    void setAlwaysTable();
    // Inside a search list panel the cards have no side margin (the panel fades their right edge).
    void setSideMargins(bool margins);

    // The column labels beside the cells in the card form, in order.
    QStringList cardLabels() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct CardLine {
        QString label;
        int dividerY = 0;
        int top = 0;
    };
    struct Arrangement {
        int height = 0;
        QList<QRect> cellRects; // per column; empty where nothing is shown
        QList<CardLine> lines;  // card form only
        QRect card;
        int innerLeft = 0;
        int innerWidth = 0;
    };

    Arrangement arrange(int width) const;
    Arrangement arrangeTable(int width) const;
    Arrangement arrangeCard(int width) const;
    int firstFlexibleColumn() const;
    bool joinsTopLine(int column) const;
    int cellHeight(int column, int width) const;
    void updatePresentations();
    void apply();
    void followWindow(int width);

    QList<AppGridColumn> m_columns;
    Cells m_cells;
    QList<QWidget *> m_cellWidgets;
    Arrangement m_arrangement;
    // The arrangement last computed and its width: measuring and placing ask for the same one.
    mutable std::optional<std::pair<int, Arrangement>> m_computed;
    bool m_wide = true;
    bool m_sideMargins = true;
    bool m_alwaysTable = false;
    WindowWidthWatch *m_window;
};
