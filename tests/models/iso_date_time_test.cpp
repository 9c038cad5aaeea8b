/*
 * Checks parseIsoDateTime and parseIsoDay against written texts: a table of accepted forms with
 * the expected date, time and UTC offset, a list of texts that must give no value, and day
 * extraction that keeps the calendar day as written.
 */
#include "models/iso_date_time.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

TEST(IsoDateTimeTest, AcceptedForms) {
    struct Case {
        const char *text;
        QDate date;
        QTime time;
        std::optional<int> offset; // none: local time
    };
    // Fraction digits beyond milliseconds are cut, not rounded, so .1239 gives 123 ms, and a comma
    // also separates the fraction (,5 gives 500 ms). Offsets may be written as +hh:mm, -hhmm or
    // +hh, so -0130 is -(3600 + 1800) = -5400 seconds.
    const Case cases[] = {
        {"2025-05-05", {2025, 5, 5}, {0, 0}, std::nullopt},
        {" 2025-05-05T08:30 ", {2025, 5, 5}, {8, 30}, std::nullopt},
        {"2025-05-05 08:30:15", {2025, 5, 5}, {8, 30, 15}, std::nullopt},
        {"2025-05-05T08:30:15.1239", {2025, 5, 5}, {8, 30, 15, 123}, std::nullopt},
        {"2025-05-05T08:30:15,5Z", {2025, 5, 5}, {8, 30, 15, 500}, 0},
        {"2025-05-05T08:30:00+02:00", {2025, 5, 5}, {8, 30}, 7200},
        {"2025-05-05T08:30:00-0130", {2025, 5, 5}, {8, 30}, -5400},
        {"2025-05-05T08:30+02", {2025, 5, 5}, {8, 30}, 7200},
    };
    for (const Case &c : cases) {
        const auto parsed = parseIsoDateTime(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->date(), c.date) << c.text;
        EXPECT_EQ(parsed->time(), c.time) << c.text;
        if (c.offset)
            EXPECT_EQ(parsed->offsetFromUtc(), *c.offset) << c.text;
        else
            EXPECT_EQ(parsed->timeSpec(), Qt::LocalTime) << c.text;
    }
}

TEST(IsoDateTimeTest, RejectedForms) {
    // Rejected texts include one-digit months or hours, an impossible day, hour 24, a dangling
    // separator or fraction point, a one-digit offset hour, trailing text and a bare time.
    for (const char *text :
         {"", "  ", "2025-5-5", "2025-02-30", "2025-05-05T", "2025-05-05T8:30", "2025-05-05T24:00",
          "2025-05-05T08:30:", "2025-05-05T08:30:00.", "2025-05-05X08:30", "2025-05-05T08:30:00+2",
          "2025-05-05T08:30:00+02:00x", "08:30", "heute"})
        EXPECT_FALSE(parseIsoDateTime(QString::fromUtf8(text)).has_value()) << text;
}

TEST(IsoDateTimeTest, TheDayIsTheWrittenOne) {
    // 00:30 at +05:00 falls on the previous day in UTC, and 23:30 at -05:00 on the next, yet both
    // report the written day.
    EXPECT_EQ(parseIsoDay(u"2025-05-05T00:30:00+05:00"), QDate(2025, 5, 5));
    EXPECT_EQ(parseIsoDay(u"2025-05-05T23:30:00-05:00"), QDate(2025, 5, 5));
    EXPECT_FALSE(parseIsoDay(u"05.05.2025").has_value());
}
