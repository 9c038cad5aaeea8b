/*
 * Maps the authentication and lock status to a redirect target and a cover, as pure functions that
 * keep no state.
 */
#include "app/redirect_rule.h"

namespace {

// Returns the target unless the location already is it, so a redirect never points at its own
// location and cannot loop.
std::optional<QString> unless(const QString &target, const QString &location) {
    if (location == target)
        return std::nullopt;
    return target;
}

} // namespace

std::optional<QString> redirectFor(AuthStatus auth, const QString &location) {
    switch (auth) {
    case AuthStatus::unknown:
        return unless(routes::preload, location);
    case AuthStatus::loggedOut:
        return unless(routes::login, location);
    case AuthStatus::loggedIn:
    case AuthStatus::sessionEnded:
        // For example, a logged-in request for /preload yields /, while /settings passes
        // unchanged.
        if (location == routes::login || location == routes::preload)
            return routes::home;
        return std::nullopt;
    }
    // Reached only for a value outside the enum; the location is kept.
    return std::nullopt;
}

std::optional<QString> coverFor(AppLockStatus lock, AuthStatus auth) {
    if (lock == AppLockStatus::locked)
        return covers::lock;
    // Until the lock's settings are read, the pages of a session count as locked.
    if (lock == AppLockStatus::unknown && (auth == AuthStatus::loggedIn || auth == AuthStatus::sessionEnded))
        return covers::lock;
    if (auth == AuthStatus::sessionEnded)
        return covers::login;
    return std::nullopt;
}
