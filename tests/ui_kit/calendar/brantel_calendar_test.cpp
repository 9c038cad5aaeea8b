/*
 * Tests the month calendar in layers: the static grid of 42 days, the controller that holds the
 * shown month and the selected day, the calendar's colours per day through lookOf, and the
 * header's title and buttons. The calendar and header follow the controller's changes and can be
 * switched to another controller. A controller takes an optional clock function, so "today" is
 * fixed in the tests.
 */
#include "ui_kit/calendar/brantel_calendar.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/calendar/brantel_calendar_header.h"

#include "l10n/l10n.h"
#include "ui_kit/test_window.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::TestWindow;

// One month's expected grid: the month to lay out and its expected first cell.
struct GridCase {
    const char *name;
    QDate month;
    QDate firstCell;
    // The day in each row's first cell.
    QList<QDate> rowStarts;
};

class CalendarGridTest : public testing::TestWithParam<GridCase> {};

// Six weeks of seven days make 42 cells; each row starts on a Monday, and each cell is the day
// after the one before.
TEST_P(CalendarGridTest, StartsOnTheMondayOnOrBeforeTheFirstAndShowsSixWeeks) {
    const GridCase &c = GetParam();
    const QList<QDate> days = BrantelCalendar::gridDays(c.month);
    ASSERT_EQ(days.size(), 42);
    EXPECT_EQ(days.first(), c.firstCell);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(days.at(row * 7), c.rowStarts.at(row)) << "row " << row;
        EXPECT_EQ(days.at(row * 7).dayOfWeek(), Qt::Monday);
    }
    for (int i = 1; i < 42; ++i)
        EXPECT_EQ(days.at(i - 1).daysTo(days.at(i)), 1);
}

// The third case is a 28-day month that starts on a Monday, so it fills exactly four rows and the
// last two rows belong to the next month.
INSTANTIATE_TEST_SUITE_P(
    Months, CalendarGridTest,
    testing::Values(
        // January 2024 begins on a Monday: no day of December.
        GridCase{"MondayFirst",
                 QDate(2024, 1, 1),
                 QDate(2024, 1, 1),
                 {QDate(2024, 1, 1), QDate(2024, 1, 8), QDate(2024, 1, 15), QDate(2024, 1, 22),
                  QDate(2024, 1, 29), QDate(2024, 2, 5)}},
        // October 2023 begins on a Sunday: six days of September first.
        GridCase{"SundayFirst",
                 QDate(2023, 10, 1),
                 QDate(2023, 9, 25),
                 {QDate(2023, 9, 25), QDate(2023, 10, 2), QDate(2023, 10, 9), QDate(2023, 10, 16),
                  QDate(2023, 10, 23), QDate(2023, 10, 30)}},
        // February 2021 (28 days) begins on a Monday: four rows of February, two of March.
        GridCase{"FebruaryNonLeap",
                 QDate(2021, 2, 1),
                 QDate(2021, 2, 1),
                 {QDate(2021, 2, 1), QDate(2021, 2, 8), QDate(2021, 2, 15), QDate(2021, 2, 22),
                  QDate(2021, 3, 1), QDate(2021, 3, 8)}}),
    [](const testing::TestParamInfo<GridCase> &info) { return info.param.name; });

// changeMonth moves only the shown month: from December, +1 gives January of the next year, and
// -13 then gives December of the year before the start.
TEST(BrantelCalendarControllerTest, ChangesMonthAcrossTheYearAndKeepsTheSelection) {
    BrantelCalendarController controller(QDate(2024, 12, 17));
    QSignalSpy changed(&controller, &BrantelCalendarController::changed);
    controller.changeMonth(1);
    EXPECT_EQ(controller.month(), QDate(2025, 1, 1));
    EXPECT_EQ(controller.selectedDay(), QDate(2024, 12, 17));
    controller.changeMonth(-13);
    EXPECT_EQ(controller.month(), QDate(2023, 12, 1));
    // One changed signal per changeMonth call.
    EXPECT_EQ(changed.count(), 2);

    controller.select(QDate(2025, 1, 31));
    controller.changeMonth(1);
    EXPECT_EQ(controller.month(), QDate(2025, 2, 1));
    // Moving to a shorter month keeps a selected 31st unchanged; it is not clamped.
    EXPECT_EQ(controller.selectedDay(), QDate(2025, 1, 31));
}

TEST(BrantelCalendarControllerTest, SelectingADayOfAnotherMonthShowsThatMonthAndGoTodayReturns) {
    const QDate today(2025, 5, 14);
    // The second argument is left null; the third fixes what goToday and the today tint treat as
    // today.
    BrantelCalendarController controller(QDate(2025, 3, 9), nullptr, [today] { return today; });
    EXPECT_EQ(controller.month(), QDate(2025, 3, 1));
    controller.select(QDate(2025, 3, 20));
    EXPECT_EQ(controller.month(), QDate(2025, 3, 1));
    // Selecting a day in the shown month keeps it; a day in another month switches the view to
    // that month.
    controller.select(QDate(2024, 3, 20));
    EXPECT_EQ(controller.month(), QDate(2024, 3, 1));
    controller.goToday();
    EXPECT_EQ(controller.month(), QDate(2025, 5, 1));
    EXPECT_EQ(controller.selectedDay(), today);
}

TEST(BrantelCalendarTest, ClickingADayOfTheNeighbouringMonthSwitchesToIt) {
    BrantelCalendarController controller(QDate(2023, 10, 15));
    TestWindow window(400, 400);
    auto *calendar = new BrantelCalendar(&controller, &window);
    // The height comes from sizeHint, so that all six rows are laid out before a cell is clicked.
    calendar->setGeometry(0, 0, 350, calendar->sizeHint().height());
    calendar->show();
    // The first cell is Monday 25 September.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(0).center());
    // Clicking a spill-over cell both selects that day and switches to its month.
    EXPECT_EQ(controller.selectedDay(), QDate(2023, 9, 25));
    EXPECT_EQ(controller.month(), QDate(2023, 9, 1));
}

TEST(BrantelCalendarTest, TintsTodayAlsoInANeighbouringMonthAndColoursTheSelection) {
    const QDate today(2023, 9, 30);
    BrantelCalendarController controller(QDate(2023, 10, 15), nullptr, [today] { return today; });
    BrantelCalendar calendar(&controller);

    // Today lies in the previous month here: it keeps the tint but has grey digits like every day
    // outside the shown month.
    const BrantelCalendar::DayLook todayLook = calendar.lookOf(today);
    EXPECT_EQ(todayLook.background, BrantelColors::todayTint);
    EXPECT_EQ(todayLook.number, BrantelColors::greyText);

    const BrantelCalendar::DayLook selected = calendar.lookOf(QDate(2023, 10, 15));
    EXPECT_EQ(selected.background, BrantelColors::primary);
    EXPECT_EQ(selected.number, BrantelColors::onPrimary);

    const BrantelCalendar::DayLook plain = calendar.lookOf(QDate(2023, 10, 16));
    EXPECT_FALSE(plain.background.has_value());
    EXPECT_EQ(plain.number, BrantelColors::darkText);

    controller.select(today);
    // Selection beats the today tint once today is selected.
    EXPECT_EQ(calendar.lookOf(today).background, BrantelColors::primary);
}

// setMarkerColor wins when it returns a colour; otherwise a day that passes the marker test gets
// the accent dot.
TEST(BrantelCalendarTest, TheMarkerColourBeatsTheMarkerTest) {
    BrantelCalendarController controller(QDate(2023, 10, 15));
    BrantelCalendar calendar(&controller);
    const QColor absence(0x4CAF50);
    calendar.setMarkerTest([](QDate day) { return day.day() % 2 == 1; });
    calendar.setMarkerColor([absence](QDate day) -> std::optional<QColor> {
        return day == QDate(2023, 10, 3) ? std::optional<QColor>(absence) : std::nullopt;
    });
    EXPECT_EQ(calendar.lookOf(QDate(2023, 10, 3)).dot, absence);
    EXPECT_EQ(calendar.lookOf(QDate(2023, 10, 5)).dot, BrantelColors::accent);
    // The 4th is even and has no colour of its own, so it gets no dot.
    EXPECT_FALSE(calendar.lookOf(QDate(2023, 10, 4)).dot.has_value());
    controller.select(QDate(2023, 10, 5));
    // On the selected day the dot turns onPrimary, so it stays visible on the primary background.
    EXPECT_EQ(calendar.lookOf(QDate(2023, 10, 5)).dot, BrantelColors::onPrimary);
}

TEST(BrantelCalendarTest, FollowsAReplacedController) {
    BrantelCalendarController first(QDate(2023, 10, 15));
    BrantelCalendarController second(QDate(2024, 2, 10));
    BrantelCalendar calendar(&first);
    BrantelCalendarHeader header(&first);
    calendar.setController(&second);
    header.setController(&second);
    EXPECT_EQ(calendar.lookOf(QDate(2024, 2, 10)).background, BrantelColors::primary);
    // After setController, the first controller's changes no longer reach the calendar or the
    // header.
    first.changeMonth(1);
    // The title still shows the second controller's month, unchanged by the first controller's
    // move.
    EXPECT_EQ(header.title(), QStringLiteral("Februar 2024"));
    second.changeMonth(1);
    EXPECT_EQ(header.title(), QStringLiteral("März 2024"));
}

TEST(BrantelCalendarTest, WeeksStartOnMondayInBothLanguages) {
    EXPECT_EQ(BrantelCalendar::weekdayNames(), QStringList({"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
    ActiveLanguage::instance().set(QStringLiteral("en"));
    const QStringList english = BrantelCalendar::weekdayNames();
    const QString title = BrantelCalendarHeader::monthTitle(QDate(2025, 5, 1));
    // German is set again before the checks, so a failed expectation cannot leave English active
    // for later tests.
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(english, QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    EXPECT_EQ(title, QStringLiteral("May 2025"));
    EXPECT_EQ(BrantelCalendarHeader::monthTitle(QDate(2025, 5, 1)), QStringLiteral("Mai 2025"));
}

TEST(BrantelCalendarHeaderTest, ArrowsChangeTheMonthAndTodayGoesBack) {
    const QDate today(2025, 5, 14);
    BrantelCalendarController controller(today, nullptr, [today] { return today; });
    BrantelCalendarHeader header(&controller);
    EXPECT_EQ(header.title(), QStringLiteral("Mai 2025"));
    // The previous button has no tooltip.
    EXPECT_TRUE(header.previousButton()->toolTip().isEmpty());
    header.nextButton()->click();
    header.nextButton()->click();
    // Two clicks on next move May to July.
    EXPECT_EQ(header.title(), QStringLiteral("Juli 2025"));
    header.previousButton()->click();
    EXPECT_EQ(controller.month(), QDate(2025, 6, 1));
    controller.select(QDate(2025, 6, 3));
    header.todayButton()->click();
    EXPECT_EQ(controller.month(), QDate(2025, 5, 1));
    // The today button returns to today's month and selects today, moving the selection away from
    // the 3 June set just before.
    EXPECT_EQ(controller.selectedDay(), today);
}

} // namespace
