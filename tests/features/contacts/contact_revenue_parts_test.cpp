/*
 * Tests how contactRevenueParts sorts revenue rows into quarters, years, other rows and a single
 * total. It also tests the label and euro formatting helpers in German and English. The cases
 * switch the active language, and the fixture resets it to German after each test.
 */
#include "features/contacts/contact_revenue_parts.h"

#include "l10n/l10n.h"

#include <gtest/gtest.h>

namespace {

// The value defaults to 0 because the label cases only look at the type and the date.
ContactStatisticsRevenue contactRevenue(const char *type, const char *date, double value = 0) {
    return {QString::fromUtf8(type), QString::fromUtf8(date), value};
}

// Reduces a revenue list to its dates, so one comparison checks both membership and order.
QStringList contactRevenueDates(const QList<ContactStatisticsRevenue> &revenues) {
    QStringList dates;
    for (const ContactStatisticsRevenue &revenue : revenues)
        dates << revenue.date;
    return dates;
}

class ContactRevenuePartsTest : public ::testing::Test {
protected:
    void TearDown() override { ActiveLanguage::instance().set(QStringLiteral("de")); }
};

TEST_F(ContactRevenuePartsTest, RevenuesGoByTrimmedTypeNewestFirstAndTheLastTotalWins) {
    // Type keys are matched after trimming and ignoring case, so "QUARTER " joins the quarters and
    // "Year" joins the years. Unknown keys ("month") and an empty key land in others. Within each
    // group rows are ordered newest first by their parsed date.
    const ContactRevenueParts parts = contactRevenueParts({
        contactRevenue("quarter", "2023-04-01", 1),
        contactRevenue("QUARTER ", "2024-08-15", 2),
        contactRevenue("year", "n/a", 3),
        contactRevenue("year", "2022-01-01", 4),
        contactRevenue("total", "2024-01-01", 5),
        contactRevenue("Year", "2024-01-01T00:00:00", 6),
        contactRevenue("month", "n/a", 7),
        contactRevenue("month", "kaputt", 8),
        contactRevenue("total", "2024-12-31", 9),
        contactRevenue("", "2021-03-01", 10),
    });
    EXPECT_EQ(contactRevenueDates(parts.quarters), (QStringList{"2024-08-15", "2023-04-01"}));
    // "2024-01-01T00:00:00" parses even with its time part and sorts ahead of 2022. "n/a" cannot
    // be parsed and goes last.
    EXPECT_EQ(contactRevenueDates(parts.years), (QStringList{"2024-01-01T00:00:00", "2022-01-01", "n/a"}));
    // Unparsable dates keep their order among themselves, behind the dated one.
    EXPECT_EQ(contactRevenueDates(parts.others), (QStringList{"2021-03-01", "n/a", "kaputt"}));
    // Two total rows are present; total keeps the one with value 9, the last one given.
    ASSERT_TRUE(parts.total.has_value());
    EXPECT_EQ(parts.total->value, 9);
    // Without any total row, total stays empty instead of defaulting to zero.
    EXPECT_FALSE(contactRevenueParts({contactRevenue("quarter", "2024-01-01")}).total.has_value());
}

TEST_F(ContactRevenuePartsTest, LabelsAndMoneyInBothLanguages) {
    // Each case names the language, the label function to call, the input row and the exact
    // expected text.
    const struct {
        const char *language;
        QString (*label)(const ContactStatisticsRevenue &);
        ContactStatisticsRevenue revenue;
        const char *shown;
    } cases[] = {
        {"de", contactQuarterLabel, contactRevenue("QUARTER ", "2024-08-15"), "2024 Quartal 3"},
        {"en", contactQuarterLabel, contactRevenue("quarter", "2024-01-31"), "2024 Quarter 1"},
        {"de", contactQuarterLabel, contactRevenue("quarter", "2024-12-01"), "2024 Quartal 4"},
        {"de", contactQuarterLabel, contactRevenue("quarter", "Q3"), "quarter Q3"},
        {"de", contactYearLabel, contactRevenue("year", "2023-01-01"), "2023 gesamt"},
        {"en", contactYearLabel, contactRevenue("year", "2023-06-30T12:00:00"), "2023 total"},
        {"de", contactYearLabel, contactRevenue("year", " "), "year"},
        {"de", contactRawRevenueLabel, contactRevenue("month", "n/a"), "month n/a"},
        {"de", contactRawRevenueLabel, contactRevenue(" month ", "2022-05-01"), "month 2022"},
        {"de", contactRawRevenueLabel, contactRevenue("", ""), "Umsatz"},
        {"en", contactRawRevenueLabel, contactRevenue(" ", " 2022 "), "Revenue 2022"},
    };
    for (const auto &c : cases) {
        ActiveLanguage::instance().set(QString::fromLatin1(c.language));
        EXPECT_EQ(c.label(c.revenue), QString::fromUtf8(c.shown)) << c.shown;
    }
    const struct {
        const char *language;
        double value;
        const char *shown;
    } money[] = {
        {"de", 1234.5, "1.234,50 €"},   {"en", 1234.5, "1,234.50 €"}, {"de", 0, "0,00 €"},
        {"en", 1234567.891, "1,234,567.89 €"}, {"de", -48.5, "-48,50 €"}, {"de", 999.999, "1.000,00 €"},
    };
    for (const auto &m : money) {
        ActiveLanguage::instance().set(QString::fromLatin1(m.language));
        EXPECT_EQ(contactRevenueMoney(m.value), QString::fromUtf8(m.shown)) << m.shown;
    }
    // The total label is the bare localized word, with no year attached.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(contactTotalLabel(), "total");
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(contactTotalLabel(), "gesamt");
}

} // namespace
