/*
 * Checks how typed prices are stored and how stored prices are shown.
 */
#include "features/sales/price_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(PriceEntry, TypedPricesAreStoredWithTwoDecimalsAfterAPoint) {
    // Comma or point may be the decimal mark, and a single point before three digits, as in
    // "1.234", is a thousands separator. Two decimal places are kept. Any unreadable text,
    // including an exponent or a currency sign, is stored as "0" rather than 0.00.
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {
        {"12,50", "12.50"},      {"12,5", "12.50"},      {"1.234,5", "1234.50"}, {"1.234.567,891", "1234567.89"},
        {"12.5", "12.50"},       {"12.50", "12.50"},     {"1.234", "1234.00"},   {"1.234.56", "1234.56"},
        {"  7 ", "7.00"},        {"-3,1", "-3.10"},      {"0", "0.00"},          {",5", "0.50"},
        {"", "0"},               {"abc", "0"},           {"inf", "0"},           {"nan", "0"},
        {"1e5", "0"},            {"12 50", "0"},         {"1,2,3", "0"},         {"12€", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalisedPrice(QString::fromUtf8(c.typed)), QString::fromLatin1(c.stored)) << c.typed;
}

TEST(PriceEntry, StoredPricesShowWithADecimalCommaAndZeroWhenUnreadable) {
    // Stored text is read with a point or a comma and shown with a comma and two places; anything
    // unreadable shows as 0,00.
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {
        {"12.5", "12,50"}, {"48.50", "48,50"}, {"1234", "1234,00"}, {"3,75", "3,75"},
        {"", "0,00"},      {"  ", "0,00"},    {"x", "0,00"},       {"1e3", "0,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayedPrice(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;
}

} // namespace
