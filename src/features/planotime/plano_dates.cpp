/*
 * Builds the day and week titles from QDate arithmetic alone, so no time of day or zone takes
 * part; the week title takes its number and day range from the Monday of the day's week.
 */
#include "features/planotime/plano_dates.h"

#include <QCoreApplication>
#include <QLocale>

QString planoFormatDate(QDate date, const QString &languageCode) {
    QString weekday = QLocale(languageCode).dayName(date.dayOfWeek(), QLocale::ShortFormat);
    weekday.remove(QLatin1Char('.'));
    return weekday + QStringLiteral(", ") + date.toString(QStringLiteral("dd.MM.")) +
           QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QDate planoWeekMonday(QDate day) { return day.addDays(1 - day.dayOfWeek()); }

QDate planoWeekSunday(QDate day) { return planoWeekMonday(day).addDays(6); }

int planoIsoWeek(QDate day) {
    // Moves to the Thursday of the same Monday-based week, whose year owns the week: Monday
    // 2024-12-30 gives Thursday 2025-01-02, one day after 1 January, 1 / 7 is 0, so week 1.
    const QDate thursday = day.addDays(4 - day.dayOfWeek());
    return int(QDate(thursday.year(), 1, 1).daysTo(thursday) / 7) + 1;
}

QString planoWeekTitle(QDate day, bool wide) {
    const QDate monday = planoWeekMonday(day);
    // The number is taken from the Monday; any day of the week gives the same Thursday and so the
    // same number.
    const QString week = QCoreApplication::translate("PlanoDates", "CW %1").arg(planoIsoWeek(monday));
    if (!wide)
        return week;
    return week + QStringLiteral(" (") + monday.toString(QStringLiteral("dd")) + QStringLiteral(" – ") +
           planoWeekSunday(day).toString(QStringLiteral("dd.MM.")) + QStringLiteral(")");
}
