/*
 * Checks that a data grid given a heading source builds its headings as separate group-row
 * widgets, lazily and in both layout forms, that keyboard and pointer pass over them, and that
 * changed labels reach the header and the cards. GroupedGrid puts one grid in a window. Its cell
 * source records each index it is asked for, and its heading source returns a label only for
 * indexes in a chosen set. Each test then drives the grid's view and inspects the widgets it
 * built. The fixture calls settle() after building so layout and lazy building have run before any
 * assertion.
 */
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_cell.h"
#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/grid/app_grid_group_row.h"
#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/lists/lazy_list_view.h"

#include "ui_kit/test_window.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <set>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

QList<AppGridColumn> groupedColumns() {
    // The labels are replaced by index in the label test, so their order must match the English
    // list there.
    return {{QStringLiteral("Nr."), 1, 70}, {QStringLiteral("Auftrag"), 3}, {QStringLiteral("Kunde"), 2}};
}

// A grid whose rows given in `headings` head groups; the others are data rows.
struct GroupedGrid {
    // Members are initialised in declaration order (window, headings, asked, grid), so the row
    // sources below can only touch members that already exist.
    GroupedGrid(int width, int count, std::set<int> headings) : window(width, 600), headings(std::move(headings)) {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new AppDataGrid(groupedColumns());
        layout->addWidget(grid);
        grid->setRows(
            count,
            [this](int row) -> AppGridRow::Cells {
                // Every index handed to the cell source is recorded, so the first test can prove
                // that headings never reach it.
                asked.insert(row);
                return {{QString::number(row)}, {QStringLiteral("Wartung %1").arg(row)}, {QStringLiteral("Kunde")}};
            },
            [this](int row) -> std::optional<QString> {
                // The this-> qualifier is needed here: the constructor parameter of the same name
                // would be found first, yet it is not captured and has been moved from.
                if (this->headings.count(row) == 0)
                    return std::nullopt;
                return QStringLiteral("Gruppe %1").arg(row);
            });
        settle();
    }

    TestWindow window;
    std::set<int> headings;
    std::set<int> asked;
    AppDataGrid *grid;
};

std::set<int> everyTenth(int count) {
    // For example, everyTenth(10000) yields 0, 10, …, 9990, which is 1000 headings.
    std::set<int> rows;
    for (int row = 0; row < count; row += 10)
        rows.insert(row);
    return rows;
}

TEST(AppGridGroupsTest, GroupRowsAreBuiltLazilyAcrossTheWidthInBothForms) {
    for (const int width : {1000, 500}) {
        SCOPED_TRACE(width);
        GroupedGrid grouped(width, 10000, everyTenth(10000));
        const std::vector<int> built = grouped.grid->view()->builtIndexes();
        ASSERT_FALSE(built.empty());
        // With 10,000 rows, fewer than 60 built widgets at either width shows that only rows near
        // the view are made.
        EXPECT_LT(built.size(), 60U);

        AppGridGroupRow *first = grouped.grid->groupRowWidget(0);
        ASSERT_NE(first, nullptr);
        // A heading index gets a group-row widget and no data-row widget, so rowWidget returns
        // null for it.
        EXPECT_EQ(grouped.grid->rowWidget(0), nullptr);
        EXPECT_TRUE(grouped.grid->isGroupRow(0));
        EXPECT_FALSE(grouped.grid->isGroupRow(1));
        EXPECT_EQ(first->label(), QStringLiteral("Gruppe 0"));
        EXPECT_EQ(first->accessibleName(), QStringLiteral("Gruppe 0"));
        // The expected form comes from comparing the width with gridBreakpoint, not from a fixed
        // value per width.
        EXPECT_EQ(first->isWide(), width >= gridBreakpoint);
        // A heading spans the whole viewport width rather than the column layout.
        EXPECT_EQ(first->width(), grouped.grid->view()->viewport()->width());
        ASSERT_NE(grouped.grid->rowWidget(1), nullptr);
        EXPECT_EQ(grouped.grid->rowWidget(1)->isWide(), width >= gridBreakpoint);

        // Scrolled far down, headings and rows are refilled from the widgets that left the view.
        grouped.grid->view()->scrollToIndex(5000);
        // Row 5000 is a multiple of ten and so a heading, while 4999 is the data row just above
        // it.
        settle();
        ASSERT_NE(grouped.grid->groupRowWidget(5000), nullptr);
        EXPECT_EQ(grouped.grid->groupRowWidget(5000)->label(), QStringLiteral("Gruppe 5000"));
        ASSERT_NE(grouped.grid->rowWidget(4999), nullptr);
        // Entry 1 is the second column, which the source fills with "Wartung <row>".
        EXPECT_EQ(grouped.grid->rowWidget(4999)->cells().at(1).title, QStringLiteral("Wartung 4999"));

        // The row source is never asked for a heading.
        for (int row : grouped.asked)
            EXPECT_EQ(grouped.headings.count(row), 0U) << "row " << row;
    }
}

TEST(AppGridGroupsTest, TheKeyboardAndThePointerPassOverHeadings) {
    // Seven rows with headings at 0, 3 and 4, so two headings sit next to each other.
    GroupedGrid grouped(1000, 7, {0, 3, 4});
    QList<int> tapped;
    grouped.grid->setOnRowTap([&](int row) { tapped.append(row); });
    LazyListView *view = grouped.grid->view();
    QSignalSpy activated(view, &LazyListView::activated);
    view->setFocus();

    // Trace of the steps: Down first lands on 1, the first non-heading, then on 2. The next Down
    // skips both 3 and 4 to reach 5, and Up from 5 returns to 2. End goes to 6. Home goes to 1,
    // since 0 is a heading. Up at 1 stays put, and PageDown ends on 6.
    struct Step {
        Qt::Key key;
        int current;
    };
    // 0 heading, 1, 2, 3 and 4 headings, 5, 6.
    for (const Step step : {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Down, 5},
                            Step{Qt::Key_Up, 2}, Step{Qt::Key_End, 6}, Step{Qt::Key_Home, 1},
                            Step{Qt::Key_Up, 1}, Step{Qt::Key_PageDown, 6}}) {
        QTest::keyClick(view, step.key);
        EXPECT_EQ(view->currentIndex(), step.current) << "after key " << step.key;
    }
    // Return on row 6 runs the tap handler once with that index, and it also emits activated once.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(tapped, QList<int>({6}));

    AppGridGroupRow *heading = grouped.grid->groupRowWidget(3);
    ASSERT_NE(heading, nullptr);
    // Clicking a heading leaves the current index, the taps and the activated count unchanged; the
    // single activation comes from the Return press.
    QTest::mouseClick(heading, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(view->currentIndex(), 6);
    EXPECT_EQ(tapped, QList<int>({6}));
    EXPECT_EQ(activated.count(), 1);

    // Asked for a heading, the current item becomes the next row.
    view->setCurrentIndex(3);
    // Index 3 is a heading and 4 is one too, so the request moves forward to 5.
    EXPECT_EQ(view->currentIndex(), 5);
}

TEST(AppGridGroupsTest, SetLabelsRepaintsTheHeaderAndTheCardsInBothForms) {
    const QStringList english{QStringLiteral("No."), QStringLiteral("Job"), QStringLiteral("Client")};
    // What a header built with the new labels paints.
    const auto expectedHeader = [&](const AppGridHeader *shown) {
        QList<AppGridColumn> columns = groupedColumns();
        for (qsizetype i = 0; i < columns.size(); ++i)
            columns[i].label = english.at(i);
        TestWindow window(1000, 100);
        auto *fresh = new AppGridHeader(columns, &window);
        fresh->setGeometry(shown->geometry());
        fresh->show();
        settle();
        return fresh->grab().toImage();
    };

    GroupedGrid wide(1000, 200, {0});
    // This image is kept to prove that setLabels changed the painted pixels and not only the
    // stored labels.
    const QImage before = wide.grid->header()->grab().toImage();
    wide.grid->setLabels(english);
    settle();
    // The accessible name joins the labels with ", ".
    EXPECT_EQ(wide.grid->header()->accessibleName(), QStringLiteral("No., Job, Client"));
    const QImage after = wide.grid->header()->grab().toImage();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, expectedHeader(wide.grid->header()));

    GroupedGrid narrow(500, 200, {0});
    ASSERT_NE(narrow.grid->rowWidget(1), nullptr);
    // In the narrow form, row 1 lists "Kunde", the third column's label, as its only card label.
    EXPECT_EQ(narrow.grid->rowWidget(1)->cardLabels(), QStringList({"Kunde"}));
    narrow.grid->setLabels(english);
    settle();
    EXPECT_EQ(narrow.grid->rowWidget(1)->cardLabels(), QStringList({"Client"}));
    // Rows refilled from widgets built before the change take the new labels too.
    narrow.grid->view()->scrollToIndex(150);
    settle();
    // Row 150 lies far from the start, so its widget is refilled after the scroll rather than
    // built anew.
    ASSERT_NE(narrow.grid->rowWidget(150), nullptr);
    EXPECT_EQ(narrow.grid->rowWidget(150)->cardLabels(), QStringList({"Client"}));
    // The hidden header shows the new labels once the window is wide.
    narrow.window.resize(1000, 600);
    settle();
    ASSERT_TRUE(narrow.grid->header()->isVisible());
    // The header was hidden in the narrow form when the labels changed, yet it must paint exactly
    // what a freshly built header paints.
    EXPECT_EQ(narrow.grid->header()->grab().toImage(), expectedHeader(narrow.grid->header()));
}

} // namespace
