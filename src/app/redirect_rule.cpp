#include "app/redirect_rule.h"

namespace {

std::optional<QString> unless(const QString &target, const QString &location) {
    if (location == target)
        return std::nullopt;
    return target;
}

} // namespace

std::optional<QString> redirectFor(AppLockStatus lock, AuthStatus auth, const QString &location) {
    if (lock == AppLockStatus::locked)
        return unless(routes::lock, location);
    switch (auth) {
    case AuthStatus::unknown:
        return unless(routes::preload, location);
    case AuthStatus::loggedOut:
        return unless(routes::login, location);
    case AuthStatus::loggedIn:
        if (location == routes::login || location == routes::preload || location == routes::lock)
            return routes::home;
        return std::nullopt;
    }
    return std::nullopt;
}
