#pragma once

// Where a tap on an appointment of the calendar tab leads: the appointment's activity page,
// pushed on the stack the tab lives in. True when that page saved a change, so that the caller
// loads the month's appointments again.

#include "models/activity.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

class QWidget;

QCoro::Task<bool> openAppointment(QWidget *from, ProviderContainer &container, Activity appointment);
