/*
 * Checks the plano date texts and week bounds. Days are shown as a short weekday in the given
 * language plus a two-digit day, month and year. Week titles name the ISO week of the Monday, with
 * the date range only in the wide form. The Monday and Sunday lookups are checked around both
 * summer-time changes.
 */
#include "features/planotime/plano_dates.h"

#include "l10n/l10n.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanoDatesTest, FormatsTheDayWithTheLanguagesShortWeekday) {
    struct Case {
        QDate date;
        const char *language;
        const char *shown;
    };
    const Case cases[] = {
        {QDate(2025, 5, 5), "de", "Mo, 05.05.25"},  {QDate(2025, 5, 5), "en", "Mon, 05.05.25"},
        {QDate(2000, 12, 31), "de", "So, 31.12.00"}, {QDate(2000, 12, 31), "en", "Sun, 31.12.00"},
        {QDate(2026, 3, 4), "de", "Mi, 04.03.26"},   {QDate(2026, 3, 4), "en", "Wed, 04.03.26"},
    };
    // The weekday follows the language passed in, while the digits keep the same day.month.year
    // form in both languages.
    for (const Case &c : cases)
        EXPECT_EQ(planoFormatDate(c.date, QString::fromLatin1(c.language)), QString::fromUtf8(c.shown))
            << c.date.toString(Qt::ISODate).toStdString() << c.language;
}

TEST(PlanoDatesTest, WeekTitlesNameTheIsoWeekOfMonday) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    struct Case {
        QDate day;
        bool wide;
        const char *title;
    };
    const Case cases[] = {
        {QDate(2024, 12, 30), true, "KW 1 (30 – 05.01.)"},
        {QDate(2025, 1, 5), false, "KW 1"},
        {QDate(2021, 1, 3), true, "KW 53 (28 – 03.01.)"},
        {QDate(2025, 5, 8), true, "KW 19 (05 – 11.05.)"},
        {QDate(2025, 5, 8), false, "KW 19"},
    };
    // The Monday before New Year gives week 1 with a range ending in January, and a Sunday in
    // early January can still belong to week 53 of the year before.
    for (const Case &c : cases)
        EXPECT_EQ(planoWeekTitle(c.day, c.wide), QString::fromUtf8(c.title)) << c.day.toString(Qt::ISODate).toStdString();
    // The language is global state, so the test sets German back after checking the English
    // prefix.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(planoWeekTitle(QDate(2025, 5, 8), true), QString::fromUtf8("CW 19 (05 – 11.05.)"));
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

TEST(PlanoDatesTest, WeekBoundsStayOnTheirDaysAcrossSummerTime) {
    // Europe/Berlin changes to summer time in the night to 2026-03-29, a Sunday.
    EXPECT_EQ(planoWeekMonday(QDate(2026, 3, 29)), QDate(2026, 3, 23));
    EXPECT_EQ(planoWeekSunday(QDate(2026, 3, 23)), QDate(2026, 3, 29));
    // A Monday is its own week's Monday; the Sunday found from the Tuesday before falls on the
    // autumn change.
    EXPECT_EQ(planoWeekMonday(QDate(2026, 10, 26)), QDate(2026, 10, 26));
    EXPECT_EQ(planoWeekSunday(QDate(2026, 10, 20)), QDate(2026, 10, 25));
}

} // namespace
