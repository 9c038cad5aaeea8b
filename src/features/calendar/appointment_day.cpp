#include "features/calendar/appointment_day.h"

#include <algorithm>

QSet<QDate> appointmentDays(const QList<Activity> &appointments) {
    QSet<QDate> days;
    for (const Activity &appointment : appointments) {
        if (const std::optional<QDateTime> start = appointment.date1Value())
            days.insert(start->date());
    }
    return days;
}

QList<Activity> appointmentsOn(const QList<Activity> &appointments, QDate day) {
    QList<std::pair<QDateTime, Activity>> onDay;
    for (const Activity &appointment : appointments) {
        const std::optional<QDateTime> start = appointment.date1Value();
        if (start && start->date() == day)
            onDay.append({*start, appointment});
    }
    std::stable_sort(onDay.begin(), onDay.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Activity> sorted;
    sorted.reserve(onDay.size());
    for (auto &entry : onDay)
        sorted.append(std::move(entry.second));
    return sorted;
}
