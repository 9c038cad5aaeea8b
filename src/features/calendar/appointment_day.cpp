/*
 * Sorts a list of appointments into days by their start, earliest first, and prepares each one's
 * time line in the same order. Starts are read once here, so the by-day lookups and the time lines
 * need no date parsing later. Appointments whose start cannot be read are left out.
 */
#include "features/calendar/appointment_day.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

namespace {

QString appointmentDayTime(const QDateTime &start, const Activity &appointment) {
    QString time = start.toString(QStringLiteral("HH:mm"));
    // The end time is added only when the appointment has one.
    if (const std::optional<QDateTime> end = appointment.date2Value())
        time += QStringLiteral(" \u2013 ") + end->toString(QStringLiteral("HH:mm"));
    return time;
}

} // namespace

AppointmentDays::AppointmentDays(const QList<Activity> &appointments) {
    // Pointers into appointments are only used during this constructor, while the list is alive.
    QHash<QDate, QList<std::pair<QDateTime, const Activity *>>> starts;
    for (const Activity &appointment : appointments) {
        if (const std::optional<QDateTime> start = appointment.date1Value())
            starts[start->date()].append({*start, &appointment});
    }
    for (auto day = starts.begin(); day != starts.end(); ++day) {
        auto &entries = day.value();
        // Stable, so appointments starting at the same moment keep the list's order.
        std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<Activity> &sorted = m_byDay[day.key()];
        QStringList &times = m_timesByDay[day.key()];
        sorted.reserve(entries.size());
        times.reserve(entries.size());
        for (const auto &entry : std::as_const(entries)) {
            sorted.append(*entry.second);
            times.append(appointmentDayTime(entry.first, *entry.second));
        }
    }
}
