/*
 * Tests the formatting of away-time balances and the count of requested days.
 */
#include "features/awaytimes/away_time_figures.h"

#include <gtest/gtest.h>

namespace {

// One decimal, rounded half away from zero: 12.26 gives 12.3, and 12.96 gives 13.0, shown as "13".
// -0.04 rounds to zero and shows "0", never "-0", while -0.05 gives "-0.1".
TEST(AwayTimeFiguresTest, BalancesShowAtMostOneDecimalAndNeverANegativeZero) {
    const struct {
        double value;
        const char *shown;
    } cases[] = {
        {12.26, "12.3"}, {10.0, "10"}, {7.5, "7.5"}, {17.5, "17.5"}, {-6.25, "-6.3"}, {12.96, "13"},
        {0.0, "0"},      {-0.0, "0"},  {-0.04, "0"}, {0.04, "0"},   {-0.05, "-0.1"}, {-3.0, "-3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(awayTimeFigure(c.value), QString::fromLatin1(c.shown)) << c.value;
}

// Both ends count as whole calendar days, so 2024-02-28 to 03-01 gives 3 by way of the leap day,
// and a clock change never adds or loses a day.
TEST(AwayTimeFiguresTest, RequestedDaysCountCalendarDaysAcrossClockChangesAndYears) {
    const struct {
        QDate from;
        QDate to;
        qint64 days;
    } cases[] = {
        {QDate(2025, 3, 30), QDate(2025, 3, 31), 2}, // the clocks go forward on the 30th
        {QDate(2024, 3, 30), QDate(2024, 3, 31), 2}, // and on the 31st
        {QDate(2025, 10, 26), QDate(2025, 10, 27), 2},
        {QDate(2025, 6, 4), QDate(2025, 6, 4), 1},
        {QDate(2024, 12, 31), QDate(2025, 1, 1), 2},
        {QDate(2024, 2, 28), QDate(2024, 3, 1), 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(requestedDayCount(c.from, c.to), c.days) << c.from.toString(Qt::ISODate).toStdString();
}

} // namespace
