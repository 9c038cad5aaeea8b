#pragma once

// Which appointments the calendar tab marks and lists, by their start in local time.

#include "models/activity.h"

#include <QDate>
#include <QList>
#include <QSet>

// The days on which some appointment starts.
QSet<QDate> appointmentDays(const QList<Activity> &appointments);

// The appointments that start on `day`, earliest first; equal starts keep their order.
QList<Activity> appointmentsOn(const QList<Activity> &appointments, QDate day);
