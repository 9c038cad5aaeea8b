#pragma once

// The calendar tab's appointments by the day they start on (local time), each day's earliest
// first; equal starts keep the list's order, and an appointment without a readable start is on
// no day. Built once per loaded list: reading the starts is the costly part, and the calendar
// asks for every cell on every paint.

#include "models/activity.h"

#include <QDate>
#include <QHash>
#include <QList>

class AppointmentDays {
public:
    AppointmentDays() = default;
    explicit AppointmentDays(const QList<Activity> &appointments);

    bool contains(QDate day) const { return m_byDay.contains(day); }
    QList<Activity> on(QDate day) const { return m_byDay.value(day); }

private:
    QHash<QDate, QList<Activity>> m_byDay;
};
