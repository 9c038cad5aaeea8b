#pragma once

// How a contact's revenues are shown: sorted into quarters, years, other periods and the total,
// each labelled and its amount written in the active language.

#include "models/contact_statistics.h"

#include <QList>
#include <QString>

#include <optional>

struct ContactRevenueParts {
    // Each newest first; a date that does not parse counts as the year 0.
    QList<ContactStatisticsRevenue> quarters;
    QList<ContactStatisticsRevenue> years;
    QList<ContactStatisticsRevenue> others;
    // The last "total" sent, if any.
    std::optional<ContactStatisticsRevenue> total;
};

ContactRevenueParts contactRevenueParts(const QList<ContactStatisticsRevenue> &revenues);

// "2024 Quarter 3"; the raw label when the date does not parse.
QString contactQuarterLabel(const ContactStatisticsRevenue &revenue);
// "2023 total"; the raw label when the date does not parse.
QString contactYearLabel(const ContactStatisticsRevenue &revenue);
// The type (or "Revenue") and the year, or the date text as sent: "month n/a".
QString contactRawRevenueLabel(const ContactStatisticsRevenue &revenue);
QString contactTotalLabel();
// "1.234,50 €" in German, "1,234.50 €" in English.
QString contactRevenueMoney(double value);
