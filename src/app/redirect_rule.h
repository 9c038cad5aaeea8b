#pragma once

#include "features/lock/app_lock_status.h"
#include "features/login/auth_status.h"

#include <QString>

#include <optional>

// Where a requested location really leads: the lock screen while the app is locked, the preload
// screen while the start-up check runs, the login form while nobody is logged in, and the home
// page instead of those three once someone is. None keeps the location.
std::optional<QString> redirectFor(AppLockStatus lock, AuthStatus auth, const QString &location);

namespace routes {
inline const QString home = QStringLiteral("/");
inline const QString login = QStringLiteral("/login");
inline const QString preload = QStringLiteral("/preload");
inline const QString lock = QStringLiteral("/lock");
inline const QString settings = QStringLiteral("/settings");
} // namespace routes
