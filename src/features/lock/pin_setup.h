#pragma once

// Setting up the app lock's PIN: asked twice, 4 to 8 digits.

#include "platform/providers/provider_container.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The new PIN, or none when the user cancelled, entered fewer than 4 digits (silently) or
// repeated it differently (with a short message).
QCoro::Task<std::optional<QString>> promptNewPin(QWidget *context);

// Asks for a new PIN, stores it and enables the lock, which locks the app at once so that the
// user confirms the PIN on the lock screen. False when no PIN was set.
QCoro::Task<bool> promptAndEnableAppLock(QWidget *context, ProviderContainer &container);
