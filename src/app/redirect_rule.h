#pragma once

#include "features/lock/app_lock_status.h"
#include "features/login/auth_status.h"

#include <QString>

#include <optional>

// Where a requested location really leads: the preload screen while the start-up check runs,
// the login form while nobody is logged in, and the home page instead of those two once someone
// is (or was, until the server ended the session). None keeps the location.
std::optional<QString> redirectFor(AuthStatus auth, const QString &location);

// What covers the pages without replacing them: the lock screen while the app is locked (or, over
// a session's pages, while the lock is not yet evaluated), else the login form while the session
// the server ended waits for the user to log in again. None shows the pages.
std::optional<QString> coverFor(AppLockStatus lock, AuthStatus auth);

namespace routes {
inline const QString home = QStringLiteral("/");
inline const QString login = QStringLiteral("/login");
inline const QString preload = QStringLiteral("/preload");
inline const QString settings = QStringLiteral("/settings");
} // namespace routes

// The names of the covers, as observers and tests see them.
namespace covers {
inline const QString lock = QStringLiteral("/lock");
inline const QString login = QStringLiteral("/login");
} // namespace covers
