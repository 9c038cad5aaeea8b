/*
 * Checks the list building blocks one by one: a list row's debug name, tap, long press and Return;
 * a search row's search, clear and fixed sizes; a date bar's centred and left-aligned layouts on
 * either side of 600 pixels; and a search list panel's narrow and wide arrangements with the top
 * fade.
 */
#include "ui_kit/lists/app_date_bar.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/panels/app_search_list_panel.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/edge_fade.h"
#include "ui_kit/lists/lazy_list_view.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/test_window.h"
#include "ui_kit/contact_rows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

TEST(AppListRowTest, RegistersItsTitleAndRunsTapAndLongPress) {
    TestWindow window(400, 200);
    auto *row =
        new AppListRow({{}, {}, QStringLiteral("Rückruf Schmidt"), {QStringLiteral("Heute")}, {}}, &window);
    row->setGeometry(0, 0, 400, row->sizeHint().height());
    row->show();
    EXPECT_EQ(DebugName::of(row), QStringLiteral("AppListRow \"Rückruf Schmidt\""));
    int taps = 0;
    int holds = 0;
    row->setOnTap([&] { ++taps; });
    row->setOnLongPress([&] { ++holds; });
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    QTest::mousePress(row, Qt::LeftButton);
    // Waiting 150 ms past the long-press threshold lets the hold fire, and the release that
    // follows must not also count as a tap.
    QTest::qWait(TapArea::longPressMs + 150);
    QTest::mouseRelease(row, Qt::LeftButton);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(taps, 1);
    row->setFocus();
    // Return on the focused row counts as a tap, bringing the total to two.
    QTest::keyClick(row, Qt::Key_Return);
    EXPECT_EQ(taps, 2);
}

TEST(AppSearchRowTest, EnterAndTheButtonSearchAndTheCrossClears) {
    AppSearchRow row(QStringLiteral("Suchen"));
    int searches = 0;
    int clears = 0;
    row.setOnSearch([&] { ++searches; });
    row.setOnClear([&] { ++clears; });
    QTest::keyClicks(row.lineEdit(), QStringLiteral("Weber"));
    // Return and the button each start one search, so the count is two.
    QTest::keyClick(row.lineEdit(), Qt::Key_Return);
    row.searchButton()->click();
    EXPECT_EQ(searches, 2);
    row.clearButton()->click();
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(row.text().isEmpty());
    EXPECT_EQ(row.height(), 44);
    EXPECT_EQ(row.searchButton()->width(), 110);
    EXPECT_EQ(row.clearButton()->width(), 52);
}

struct DateBarWindow {
    explicit DateBarWindow(int width) : window(width, 200) {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new AppDateBar;
        bar->setTitle(QStringLiteral("KW 12"));
        bar->addTrailing(new AppDateBarButton(QStringLiteral("Heute")));
        layout->addWidget(bar);
        layout->addStretch(1);
        settle();
    }

    TestWindow window;
    AppDateBar *bar;
};

TEST(AppDateBarTest, CentresTheTitleGroupFrom600AndMovesItLeftBelow) {
    DateBarWindow wide(600);
    EXPECT_EQ(DebugName::of(wide.bar), QStringLiteral("AppDateBar"));
    EXPECT_TRUE(wide.bar->isCentred());
    const int groupLeft = wide.bar->previousButton()->x();
    const int groupRight = wide.bar->nextButton()->geometry().right() + 1;
    // The title group counts as centred when its left and right margins differ by at most 1 pixel.
    EXPECT_LE(std::abs(groupLeft - (600 - groupRight)), 1);

    DateBarWindow narrow(599);
    EXPECT_FALSE(narrow.bar->isCentred());
    // One pixel below 600, the group moves to an 8-pixel inset, and the trailing button ends 8
    // pixels from the right edge.
    EXPECT_EQ(narrow.bar->previousButton()->x(), 8);
    auto *today = narrow.bar->findChild<AppDateBarButton *>();
    EXPECT_EQ(today->geometry().right() + 1, 599 - 8);
    EXPECT_EQ(today->height(), 34);
}

TEST(AppSearchListPanelTest, NarrowWindowsPutTheListBelowTheBoxWithoutScrollBarsAndFadeItsTop) {
    TestWindow window(500, 600);
    auto *layout = new QVBoxLayout(&window);
    LazyListView *list = ui_kit_testing::contactRows(200);
    auto *panel =
        new AppSearchListPanel(new AppSearchRow(QStringLiteral("Suchen")), list, QStringLiteral("Kontakte"));
    layout->addWidget(panel);
    settle();
    EXPECT_FALSE(panel->isWide());
    EXPECT_FALSE(panel->box()->isAncestorOf(list));
    // In the narrow form, the list sits outside the box, 8 pixels below its bottom.
    EXPECT_EQ(list->y(), panel->box()->geometry().bottom() + 1 + 8);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_NE(panel->fade(), nullptr);

    struct Step {
        int scrolled;
        qreal strength;
    };
    // The steps expect a linear ramp: 0 at 0, 0.5 at 12 and 1 at 24, held at 1 beyond that, and
    // back to 0 at the top.
    for (const Step step : {Step{0, 0.0}, Step{12, 0.5}, Step{24, 1.0}, Step{300, 1.0}, Step{0, 0.0}}) {
        list->verticalScrollBar()->setValue(step.scrolled);
        EXPECT_DOUBLE_EQ(panel->fade()->topStrength(), step.strength) << "scrolled " << step.scrolled;
    }

    // Widening the window to 900 moves the list into the box, removes the fade and restores scroll
    // bars as needed.
    window.resize(900, 600);
    settle();
    EXPECT_TRUE(panel->isWide());
    EXPECT_TRUE(panel->box()->isAncestorOf(list));
    EXPECT_EQ(panel->fade(), nullptr);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

} // namespace
