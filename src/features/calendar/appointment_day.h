#pragma once

// The calendar tab's appointments by the day they start on (local time), each day's earliest
// first; equal starts keep the list's order, and an appointment without a readable start is on
// no day. Built once per loaded list: reading the dates is the costly part, and the calendar
// asks for every cell on every paint. Each appointment's time line ("09:00 – 10:30", the start
// alone without an end) is made here too, so that choosing a day reads no date again.

#include "models/activity.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>

class AppointmentDays {
public:
    AppointmentDays() = default;
    explicit AppointmentDays(const QList<Activity> &appointments);

    bool contains(QDate day) const { return m_byDay.contains(day); }
    QList<Activity> on(QDate day) const { return m_byDay.value(day); }
    // The time lines of the appointments on(day), in the same order.
    QStringList timesOn(QDate day) const { return m_timesByDay.value(day); }

private:
    QHash<QDate, QList<Activity>> m_byDay;
    QHash<QDate, QStringList> m_timesByDay;
};
