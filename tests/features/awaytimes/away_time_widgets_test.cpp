/*
 * Tests the away-time widgets: the summary card's layout at narrow and wide widths, and the
 * request page's date rules and unsaved-input check. The summary is filled through setList and
 * measured by where its widgets land in the window. The request page runs on a fixed clock, so its
 * start defaults to that date.
 */
#include "features/awaytimes/away_time_request_page.h"
#include "features/awaytimes/away_time_summary.h"

#include "features/shell_test_support.h"
#include "models/clock.h"
#include "support/run_task.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/test_window.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

// The widget's top-left corner in window coordinates, so widgets with different parents can be
// compared.
QPoint awayTimeWidgetPlace(QWidget *widget, QWidget *window) { return widget->mapTo(window, QPoint(0, 0)); }

TEST(AwayTimeSummaryTest, BelowFiveHundredSixtyLabelsStandAboveTheirValuesAndTheButtonBelow) {
    // Checks one pixel below the threshold and at the threshold itself, which is already wide.
    for (int width : {AwayTimeSummary::narrowBelow - 1, AwayTimeSummary::narrowBelow}) {
        SCOPED_TRACE(width);
        TestWindow window(width, 600);
        auto *summary = new AwayTimeSummary(&window);
        summary->setList(AwayTimeList{.awayTimes = {}, .workaccountLast = 23.5, .sicknessThisYear = 4, .vacationRestThisYear = 12.26,
                                      .workaccountLastDate = QStringLiteral("07.12.2025")});
        summary->setGeometry(0, 0, width, 300);
        summary->show();
        settle();
        const bool narrow = width < AwayTimeSummary::narrowBelow;
        EXPECT_EQ(summary->isNarrow(), narrow);
        EXPECT_EQ(summary->vacationText(), QStringLiteral("12.3 Tage"));
        EXPECT_EQ(summary->workAccountText(), QStringLiteral("23.5 h (07.12.2025)"));

        QLabel *label = nullptr;
        // The label has no object name, so it is found by its text; if several matched, the last
        // one would win.
        for (QLabel *candidate : summary->findChildren<QLabel *>()) {
            if (candidate->text() == QStringLiteral("Resturlaub dieses Jahr:"))
                label = candidate;
        }
        ASSERT_NE(label, nullptr);
        QLabel *value = summary->findChild<QLabel *>(QStringLiteral("vacationValue"));
        const QPoint labelAt = awayTimeWidgetPlace(label, &window);
        const QPoint valueAt = awayTimeWidgetPlace(value, &window);
        const QPoint buttonAt = awayTimeWidgetPlace(summary->actionsButton(), &window);
        // Narrow: label, value and button stack downwards at the same left edge. Wide: the label
        // takes the fixed labelWidth, with the value and then the button to its right.
        if (narrow) {
            EXPECT_EQ(labelAt.x(), valueAt.x());
            EXPECT_GT(valueAt.y(), labelAt.y());
            EXPECT_GT(buttonAt.y(), valueAt.y());
        } else {
            EXPECT_EQ(label->width(), AwayTimeSummary::labelWidth);
            EXPECT_GT(valueAt.x(), labelAt.x());
            EXPECT_GT(buttonAt.x(), valueAt.x());
        }
    }
}

TEST(AwayTimeRequestPageTest, AStartAfterTheEndMovesTheEndAndOnlyRealInputAsksBeforeLeaving) {
    const Clock::Fixed now(QDateTime(QDate(2025, 3, 28), QTime(9, 0)));
    shell_testing::ShellContainer shell;
    AwayTimeRequestPage page(shell.container, {QStringLiteral("holiday"), 1, QStringLiteral("Urlaub"),
                                               QStringLiteral("beantragen")});
    EXPECT_EQ(page.start(), QDate(2025, 3, 28));
    EXPECT_EQ(page.dayCountText(), QStringLiteral("Beantragte Tage: 1"));
    EXPECT_FALSE(page.hasUnsavedInput());
    // With nothing entered, mayLeave resolves to true without asking.
    EXPECT_TRUE(testing_support::runTask(page.mayLeave())) << "nothing entered: back leaves at once";

    // 28 to 31 March inclusive counts 4 days.
    page.setEnd(QDate(2025, 3, 31));
    EXPECT_EQ(page.dayCountText(), QStringLiteral("Beantragte Tage: 4"));
    // A start after the end moves the end with it, here to 2 April.
    page.setStart(QDate(2025, 4, 2));
    EXPECT_EQ(page.end(), QDate(2025, 4, 2));
    EXPECT_EQ(page.dayCountText(), QStringLiteral("Beantragte Tage: 1"));
    // An end before the start is refused, so the end stays.
    page.setEnd(QDate(2025, 4, 1));
    EXPECT_EQ(page.end(), QDate(2025, 4, 2)) << "the end never precedes the start";
    EXPECT_TRUE(page.hasUnsavedInput());

    // Returning to the starting dates counts as no input again, so the check compares with the
    // initial values.
    page.setStart(QDate(2025, 3, 28));
    page.setEnd(QDate(2025, 3, 28));
    EXPECT_FALSE(page.hasUnsavedInput());
    page.descriptionField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(page.hasUnsavedInput()) << "a blank description is no input";
    page.descriptionField()->setText(QStringLiteral("Umzug"));
    EXPECT_TRUE(page.hasUnsavedInput());
}

} // namespace
