#include "app/redirect_rule.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    AppLockStatus lock;
    AuthStatus auth;
    const char *requested;
    const char *expected; // where the location ends: the requested one when nothing redirects
};

std::ostream &operator<<(std::ostream &out, const Case &c) {
    return out << "lock " << int(c.lock) << ", auth " << int(c.auth) << ", " << c.requested;
}

class RedirectRuleTest : public ::testing::TestWithParam<Case> {};

TEST_P(RedirectRuleTest, LeadsWhereTheStateAllows) {
    const Case &c = GetParam();
    const QString requested = QString::fromLatin1(c.requested);
    const std::optional<QString> target = redirectFor(c.lock, c.auth, requested);
    EXPECT_EQ(target.value_or(requested).toStdString(), c.expected);
    // A redirect never points at the location it came from, so the router can tell "stay".
    if (target) {
        EXPECT_NE(*target, requested);
    }
}

constexpr AppLockStatus locked = AppLockStatus::locked;
constexpr AppLockStatus unlocked = AppLockStatus::unlocked;
constexpr AppLockStatus notEvaluated = AppLockStatus::unknown;
constexpr AuthStatus in = AuthStatus::loggedIn;
constexpr AuthStatus out = AuthStatus::loggedOut;
constexpr AuthStatus checking = AuthStatus::unknown;

INSTANTIATE_TEST_SUITE_P(
    Cases, RedirectRuleTest,
    ::testing::Values(
        // The lock wins over everything, the login form included.
        Case{locked, in, "/settings", "/lock"}, Case{locked, in, "/", "/lock"}, Case{locked, out, "/login", "/lock"},
        Case{locked, checking, "/preload", "/lock"}, Case{locked, in, "/lock", "/lock"},
        // While the start-up check runs, only the preload screen.
        Case{unlocked, checking, "/", "/preload"}, Case{notEvaluated, checking, "/vertrieb", "/preload"},
        Case{unlocked, checking, "/preload", "/preload"},
        // Logged out: the login form from anywhere, settings and the lock screen included.
        Case{unlocked, out, "/settings", "/login"}, Case{unlocked, out, "/", "/login"},
        Case{unlocked, out, "/lock", "/login"}, Case{unlocked, out, "/login", "/login"},
        Case{notEvaluated, out, "/preload", "/login"},
        // Logged in: away from login, preload and lock (after unlocking: home, not the page before).
        Case{unlocked, in, "/login", "/"}, Case{unlocked, in, "/preload", "/"}, Case{unlocked, in, "/lock", "/"},
        Case{notEvaluated, in, "/preload", "/"},
        // ...and everywhere else it stays.
        Case{unlocked, in, "/", "/"}, Case{unlocked, in, "/settings", "/settings"},
        Case{unlocked, in, "/business", "/business"}, Case{unlocked, in, "/zeiterfassung", "/zeiterfassung"},
        Case{unlocked, in, "/vertrieb", "/vertrieb"}, Case{unlocked, in, "/service", "/service"}));

} // namespace
