/*
 * Tests the data grid's column layout and its switch between a table and cards at a window width
 * of 800. gridColumnSlots turns column definitions and a width into x positions and widths. Rows
 * place their cells in those slots when wide, and as a labelled card when narrow. The grid builds
 * rows lazily through its list view, so tests reach rows by index only once they are built. Taps,
 * long presses and keys on the view report row indexes through callbacks.
 */
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_cell.h"
#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/lists/lazy_list_view.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/test_window.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

// xs and widths hold the expected slot for each column, in order.
struct SlotCase {
    const char *name;
    QList<AppGridColumn> columns;
    int width;
    QList<int> xs;
    QList<int> widths;
};

class GridSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(GridSlotTest, FixedColumnsKeepTheirWidthAndFlexibleOnesShareTheRest) {
    const SlotCase &c = GetParam();
    const QList<AppGridSlot> columnSlots = gridColumnSlots(c.columns, c.width);
    ASSERT_EQ(columnSlots.size(), c.xs.size());
    for (qsizetype i = 0; i < columnSlots.size(); ++i) {
        EXPECT_EQ(columnSlots.at(i).x, c.xs.at(i)) << "column " << i;
        EXPECT_EQ(columnSlots.at(i).width, c.widths.at(i)) << "column " << i;
    }
}

// The Rounding case: 121 - 2 × 10 leaves 101 for three equal columns, so the shares are 33, 34 and
// 34. Their x positions are 0, 43 and 87. FixedOnly leaves the spare width unused.
INSTANTIATE_TEST_SUITE_P(Columns, GridSlotTest,
                         testing::Values(
                             // 500 - 90 fixed - 2 * 10 spacing = 390 for flex 1 : 2.
                             SlotCase{"FixedThenFlexible",
                                      {{"Nr.", 1, 90}, {"Betreff", 1}, {"Kunde", 2}},
                                      500,
                                      {0, 100, 240},
                                      {90, 130, 260}},
                             // The last slot has no space on its right.
                             SlotCase{"OnlyFlexible", {{"A", 1}, {"B", 1}}, 210, {0, 110}, {100, 100}},
                             // Rounding never loses a pixel: the flexible columnSlots fill the width.
                             SlotCase{
                                 "Rounding", {{"A", 1}, {"B", 1}, {"C", 1}}, 121, {0, 43, 87}, {33, 34, 34}},
                             SlotCase{"FixedOnly", {{"A", 1, 40}, {"B", 1, 60}}, 500, {0, 50}, {40, 60}}),
                         [](const testing::TestParamInfo<SlotCase> &info) { return info.param.name; });

// A 70-wide number column, three flexible columns weighted 3 : 2 : 1, and a blank-labelled 30-wide
// column at the end.
QList<AppGridColumn> jobColumns() {
    return {{QStringLiteral("Nr."), 1, 70},
            {QStringLiteral("Auftrag"), 3},
            {QStringLiteral("Kunde"), 2},
            {QStringLiteral("Termin"), 1},
            {QString(), 1, 30}};
}

// The Termin cell has two texts and two labels, so in card form it takes two labelled lines.
AppGridRow::Cells jobCells(int row) {
    return {AppGridCell::Content(QString::number(row)).setBold(),
            {QStringLiteral("Wartung %1").arg(row), QStringLiteral("Halle 3\nTor 2")},
            {QStringLiteral("Kunde %1").arg(row)},
            AppGridCell::Content(QStringLiteral("12.03.2024"), QStringLiteral("08:00"))
                .setLabels(QStringLiteral("Datum"), QStringLiteral("Uhrzeit")),
            {QStringLiteral("!")}};
}

// A grid filling a window of the given width.
struct GridWindow {
    // Zero margins make the grid exactly as wide as the window, so the 800 breakpoint is tested on
    // the grid's own width.
    explicit GridWindow(int width, int rows = 3) : window(width, 600) {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new AppDataGrid(jobColumns());
        layout->addWidget(grid);
        grid->setRows(rows, jobCells);
        settle();
    }

    TestWindow window;
    AppDataGrid *grid;
};

// 800 is the first width that shows the table with a visible header; at 799 rows turn into cards
// and the header hides.
TEST(AppDataGridTest, IsATableFrom800AndCardsBelow) {
    GridWindow wide(800);
    EXPECT_TRUE(wide.grid->isWide());
    EXPECT_TRUE(wide.grid->header()->isVisible());
    ASSERT_NE(wide.grid->rowWidget(0), nullptr);
    EXPECT_TRUE(wide.grid->rowWidget(0)->isWide());

    GridWindow narrow(799);
    EXPECT_FALSE(narrow.grid->isWide());
    EXPECT_FALSE(narrow.grid->header()->isVisible());
    ASSERT_NE(narrow.grid->rowWidget(0), nullptr);
    EXPECT_FALSE(narrow.grid->rowWidget(0)->isWide());
}

TEST(AppDataGridTest, TableCellsSitInTheColumnSlots) {
    GridWindow wide(1000);
    const AppGridRow *row = wide.grid->rowWidget(1);
    ASSERT_NE(row, nullptr);
    // Rows pad 12 pixels on each side. The slots are therefore computed over the row width minus
    // 24 and shifted right by 12.
    const QList<AppGridSlot> columnSlots = gridColumnSlots(jobColumns(), row->width() - 24);
    for (int column = 0; column < 5; ++column) {
        const QWidget *cell = row->cellWidget(column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->x(), 12 + columnSlots.at(column).x);
        EXPECT_EQ(cell->width(), columnSlots.at(column).width);
    }
}

TEST(AppDataGridTest, CardsPutFixedAndFirstFlexibleColumnsOnTheTopLineAndLabelTheOthers) {
    GridWindow narrow(500);
    const AppGridRow *row = narrow.grid->rowWidget(0);
    ASSERT_NE(row, nullptr);
    const int top = row->cellWidget(0)->y();
    EXPECT_EQ(row->cellWidget(1)->y(), top);
    // The blank-labelled fixed column joins the end of the top line.
    EXPECT_EQ(row->cellWidget(4)->y(), top);
    EXPECT_GT(row->cellWidget(4)->x(), row->cellWidget(1)->x());
    // The first flexible cell starts after the 70-wide fixed column plus a 4-pixel gap.
    EXPECT_EQ(row->cellWidget(1)->x(), row->cellWidget(0)->x() + 70 + 4);
    // Kunde gets a line; the date cell with two labels becomes two lines.
    EXPECT_EQ(row->cardLabels(), QStringList({"Kunde", "Datum", "Uhrzeit"}));
    EXPECT_GT(row->cellWidget(2)->y(), top);
    // The top line's cell shows up to three subtitle lines.
    const auto *first = qobject_cast<const AppGridCell *>(row->cellWidget(1));
    EXPECT_EQ(first->shownSubtitleLines(300), QStringList({"Halle 3", "Tor 2"}));
}

TEST(AppDataGridTest, MissingCellsLeaveEmptySlotsOrNoLines) {
    // The row has only two cells against five columns.
    const AppGridRow::Cells shortRow{{QStringLiteral("7")}, {QStringLiteral("Inspektion")}};

    TestWindow wideWindow(900, 200);
    auto *wideLayout = new QVBoxLayout(&wideWindow);
    auto *wide = new AppGridRow(jobColumns(), shortRow);
    wideLayout->addWidget(wide);
    settle();
    EXPECT_TRUE(wide->isWide());
    EXPECT_NE(wide->cellWidget(1), nullptr);
    // In table form, absent cells leave their slots empty rather than shifting later cells.
    EXPECT_EQ(wide->cellWidget(2), nullptr);
    EXPECT_EQ(wide->cellWidget(4), nullptr);

    TestWindow narrowWindow(500, 300);
    auto *narrowLayout = new QVBoxLayout(&narrowWindow);
    auto *narrow = new AppGridRow(jobColumns(), shortRow);
    narrowLayout->addWidget(narrow);
    settle();
    EXPECT_FALSE(narrow->isWide());
    EXPECT_TRUE(narrow->cardLabels().isEmpty());
    auto *full = new AppGridRow(jobColumns(), jobCells(1));
    narrowLayout->addWidget(full);
    settle();
    // In card form, absent cells add no labelled lines, so the short card is lower than a full
    // one.
    EXPECT_LT(narrow->height(), full->height());
}

struct SubtitleCase {
    const char *name;
    QString subtitle;
    int maxLines;
    QStringList shown;
};

class GridCellSubtitleTest : public testing::TestWithParam<SubtitleCase> {};

TEST_P(GridCellSubtitleTest, OneLineJoinsTheLinesWithCommas) {
    const SubtitleCase &c = GetParam();
    // The subtitle limit decides whether lines are kept apart or joined with ", ". Lines are
    // trimmed and blank ones dropped first, and a blank subtitle shows nothing.
    const AppGridCell cell(
        AppGridCell::Content(QStringLiteral("Titel"), c.subtitle).setSubtitleMaxLines(c.maxLines));
    EXPECT_EQ(cell.shownSubtitleLines(1000), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Subtitles, GridCellSubtitleTest,
                         testing::Values(SubtitleCase{"TwoLinesJoined",
                                                      "Musterstraße 1\n12345 Musterstadt",
                                                      1,
                                                      {"Musterstraße 1, 12345 Musterstadt"}},
                                         SubtitleCase{"BlankLinesDropped", "A\n\n B \n", 1, {"A, B"}},
                                         SubtitleCase{"TwoLinesKept",
                                                      "Musterstraße 1\n12345 Musterstadt",
                                                      2,
                                                      {"Musterstraße 1", "12345 Musterstadt"}},
                                         SubtitleCase{"BlankLeftOut", "   ", 1, {}}),
                         [](const testing::TestParamInfo<SubtitleCase> &info) { return info.param.name; });

// The debug name uses the trimmed title. A blank title takes up the same height as no title.
TEST(AppGridCellTest, RegistersTheTrimmedTitleAndLeavesBlankTextsOut) {
    const AppGridCell cell({QStringLiteral("  Kunde 4 "), QStringLiteral("Ort")});
    EXPECT_EQ(DebugName::of(&cell), QStringLiteral("AppGridCell \"Kunde 4\""));
    const AppGridCell blank({QStringLiteral("  "), QStringLiteral("Ort")});
    const AppGridCell subtitleOnly({QString(), QStringLiteral("Ort")});
    EXPECT_EQ(blank.heightForWidth(200), subtitleOnly.heightForWidth(200));
    EXPECT_LT(blank.heightForWidth(200), cell.heightForWidth(200));
}

// With 10 000 rows, fewer than 60 are built, starting at row 0. Scrolling builds the target row.
// Narrowing the window keeps the same top row, rebuilt as a card with all five cells and its
// labels.
TEST(AppDataGridTest, TenThousandRowsBuildOnlyWhatIsInViewAndSwitchFormsWithoutLosingCells) {
    GridWindow window(1000, 10000);
    const std::vector<int> built = window.grid->view()->builtIndexes();
    ASSERT_FALSE(built.empty());
    EXPECT_LT(built.size(), 60U);
    EXPECT_EQ(built.front(), 0);

    window.grid->view()->scrollToIndex(5000);
    settle();
    ASSERT_NE(window.grid->rowWidget(5000), nullptr);
    EXPECT_EQ(window.grid->rowWidget(5000)->cells().at(1).title, QStringLiteral("Wartung 5000"));

    // The first built index after the scroll is the top row, which must stay on top after the
    // switch to cards.
    const int top = window.grid->view()->builtIndexes().front();
    window.window.resize(600, 600);
    settle();
    EXPECT_FALSE(window.grid->isWide());
    EXPECT_EQ(window.grid->rowCount(), 10000);
    const std::vector<int> narrow = window.grid->view()->builtIndexes();
    ASSERT_FALSE(narrow.empty());
    // The row at the top stays at the top, now as a card with all its cells.
    EXPECT_EQ(narrow.front(), top);
    const AppGridRow *row = window.grid->rowWidget(narrow.front());
    EXPECT_FALSE(row->isWide());
    for (int column = 0; column < 5; ++column)
        EXPECT_NE(row->cellWidget(column), nullptr) << "column " << column;
    EXPECT_EQ(row->cardLabels(), QStringList({"Kunde", "Datum", "Uhrzeit"}));
}

TEST(AppDataGridTest, TapsLongPressesAndTheKeyboardReachRows) {
    GridWindow window(1000, 50);
    QList<int> tapped;
    QList<int> held;
    window.grid->setOnRowTap([&](int row) { tapped.append(row); });
    window.grid->setOnRowLongPress([&](int row) { held.append(row); });

    // Index 2 is the third row; the click lands inside it at (5, 5).
    AppGridRow *second = window.grid->rowWidget(2);
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tapped, QList<int>({2}));
    // A context-menu event is what this test sends as the long press.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), second->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(second, &menu);
    EXPECT_EQ(held, QList<int>({2}));

    window.grid->view()->setFocus();
    // Down lands on row 3, so the earlier tap left row 2 as the current row. Return then taps it.
    QTest::keyClick(window.grid->view(), Qt::Key_Down);
    QTest::keyClick(window.grid->view(), Qt::Key_Return);
    EXPECT_EQ(tapped, QList<int>({2, 3}));
    // End moves to the last row, 49, and Enter taps it just as Return does.
    QTest::keyClick(window.grid->view(), Qt::Key_End);
    QTest::keyClick(window.grid->view(), Qt::Key_Enter);
    EXPECT_EQ(tapped.last(), 49);
}

} // namespace
