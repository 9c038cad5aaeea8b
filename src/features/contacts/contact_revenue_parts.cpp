/*
 * Splits revenues by their type key, ignoring case and surrounding spaces, sorts each group newest
 * first, and turns a single revenue into a label and an amount. Each label falls back to
 * contactRawRevenueLabel when the date does not parse. Texts are translated through
 * QCoreApplication::translate in the context "ContactStatistics"; QT_TRANSLATE_NOOP marks the
 * source texts in that context so they can be extracted.
 */
#include "features/contacts/contact_revenue_parts.h"

#include "l10n/l10n.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// Unparsable dates count as the year 0, behind every date a server sends.
qint64 contactRevenueSortKey(const ContactStatisticsRevenue &revenue) {
    const std::optional<QDateTime> when = revenue.dateValue();
    return when ? when->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

void contactRevenueNewestFirst(QList<ContactStatisticsRevenue> &revenues) {
    // A stable sort keeps the server's order among equal dates, including among all the unparsable
    // ones, which sort last.
    std::stable_sort(revenues.begin(), revenues.end(),
                     [](const ContactStatisticsRevenue &a, const ContactStatisticsRevenue &b) {
                         return contactRevenueSortKey(a) > contactRevenueSortKey(b);
                     });
}

QString contactRevenueText(const char *text) { return QCoreApplication::translate("ContactStatistics", text); }

} // namespace

ContactRevenueParts contactRevenueParts(const QList<ContactStatisticsRevenue> &revenues) {
    ContactRevenueParts parts;
    for (const ContactStatisticsRevenue &revenue : revenues) {
        // " Quarter" and "QUARTER" both count as quarters, and any unknown type goes to others. Of
        // several "total" entries the last one wins.
        const QString type = revenue.typeKey.trimmed().toLower();
        if (type == QLatin1String("quarter"))
            parts.quarters.append(revenue);
        else if (type == QLatin1String("year"))
            parts.years.append(revenue);
        else if (type == QLatin1String("total"))
            parts.total = revenue;
        else
            parts.others.append(revenue);
    }
    contactRevenueNewestFirst(parts.quarters);
    contactRevenueNewestFirst(parts.years);
    contactRevenueNewestFirst(parts.others);
    return parts;
}

QString contactRawRevenueLabel(const ContactStatisticsRevenue &revenue) {
    QString type = revenue.typeKey.trimmed();
    if (type.isEmpty())
        type = contactRevenueText(QT_TRANSLATE_NOOP("ContactStatistics", "Revenue"));
    const std::optional<QDateTime> when = revenue.dateValue();
    // A parsed date contributes only its year; otherwise the trimmed date text is used as sent.
    // Type "month" with date "n/a" gives "month n/a"; an empty type and empty date give just
    // "Revenue".
    const QString period = when ? QString::number(when->date().year()) : revenue.date.trimmed();
    return period.isEmpty() ? type : type + u' ' + period;
}

QString contactQuarterLabel(const ContactStatisticsRevenue &revenue) {
    const std::optional<QDateTime> when = revenue.dateValue();
    if (!when)
        return contactRawRevenueLabel(revenue);
    const QDate day = when->date();
    return QStringLiteral("%1 %2 %3")
        .arg(day.year())
        .arg(contactRevenueText(QT_TRANSLATE_NOOP("ContactStatistics", "Quarter")))
        .arg((day.month() - 1) / 3 + 1);
}

QString contactYearLabel(const ContactStatisticsRevenue &revenue) {
    const std::optional<QDateTime> when = revenue.dateValue();
    if (!when)
        return contactRawRevenueLabel(revenue);
    return QString::number(when->date().year()) + u' ' + contactTotalLabel();
}

QString contactTotalLabel() { return contactRevenueText(QT_TRANSLATE_NOOP("ContactStatistics", "total")); }

QString contactRevenueMoney(double value) {
    QLocale locale = ActiveLanguage::instance().locale();
    // Resets the number options so that any option the active locale carried, such as omitting the
    // group separator, is dropped: 1234.5 in English becomes "1,234.50 €".
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value, 'f', 2) + QStringLiteral(" €");
}
