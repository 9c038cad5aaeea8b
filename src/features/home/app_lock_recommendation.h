#pragma once

#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

class QWidget;

// Once per installation, to a user who keeps the login data on this device and has no app lock:
// recommends setting one up and, on confirmation, runs the PIN setup. The mark "shown" is stored
// before the dialog opens, so the recommendation never comes back, whatever the answer.
QCoro::Task<> recommendAppLockOnce(ProviderContainer &container, QWidget *context);

inline constexpr const char *appLockHintShownKey = "applock.hintshown";
