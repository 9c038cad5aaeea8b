#include "app/redirect_rule.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr AppLockStatus locked = AppLockStatus::locked;
constexpr AppLockStatus unlocked = AppLockStatus::unlocked;
constexpr AppLockStatus notEvaluated = AppLockStatus::unknown;
constexpr AuthStatus in = AuthStatus::loggedIn;
constexpr AuthStatus out = AuthStatus::loggedOut;
constexpr AuthStatus checking = AuthStatus::unknown;
constexpr AuthStatus ended = AuthStatus::sessionEnded;

struct RedirectCase {
    AuthStatus auth;
    const char *requested;
    const char *expected; // where the location ends: the requested one when nothing redirects
};

std::ostream &operator<<(std::ostream &out, const RedirectCase &c) {
    return out << "auth " << int(c.auth) << ", " << c.requested;
}

class RedirectRuleTest : public ::testing::TestWithParam<RedirectCase> {};

TEST_P(RedirectRuleTest, LeadsWhereTheStateAllows) {
    const RedirectCase &c = GetParam();
    const QString requested = QString::fromLatin1(c.requested);
    const std::optional<QString> target = redirectFor(c.auth, requested);
    EXPECT_EQ(target.value_or(requested).toStdString(), c.expected);
    // A redirect never points at the location it came from, so the router can tell "stay".
    if (target) {
        EXPECT_NE(*target, requested);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RedirectRuleTest,
    ::testing::Values(
        // While the start-up check runs, only the preload screen.
        RedirectCase{checking, "/", "/preload"}, RedirectCase{checking, "/vertrieb", "/preload"},
        RedirectCase{checking, "/preload", "/preload"},
        // Logged out: the login form from anywhere, settings included.
        RedirectCase{out, "/settings", "/login"}, RedirectCase{out, "/", "/login"},
        RedirectCase{out, "/login", "/login"}, RedirectCase{out, "/preload", "/login"},
        // Logged in: away from login and preload...
        RedirectCase{in, "/login", "/"}, RedirectCase{in, "/preload", "/"},
        // ...and everywhere else it stays.
        RedirectCase{in, "/", "/"}, RedirectCase{in, "/settings", "/settings"},
        RedirectCase{in, "/business", "/business"}, RedirectCase{in, "/zeiterfassung", "/zeiterfassung"},
        RedirectCase{in, "/vertrieb", "/vertrieb"}, RedirectCase{in, "/service", "/service"},
        // A session the server ended keeps the user's pages where they are (the login form covers them).
        RedirectCase{ended, "/service", "/service"}, RedirectCase{ended, "/settings", "/settings"},
        RedirectCase{ended, "/preload", "/"}));

struct CoverCase {
    AppLockStatus lock;
    AuthStatus auth;
    const char *expected; // "" for no cover
};

std::ostream &operator<<(std::ostream &out, const CoverCase &c) {
    return out << "lock " << int(c.lock) << ", auth " << int(c.auth);
}

class CoverRuleTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverRuleTest, CoversWhatTheStateHides) {
    const CoverCase &c = GetParam();
    EXPECT_EQ(coverFor(c.lock, c.auth).value_or(QString()).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverRuleTest,
    ::testing::Values(
        // The lock wins over everything, the login form of an ended session included.
        CoverCase{locked, in, "/lock"}, CoverCase{locked, out, "/lock"}, CoverCase{locked, checking, "/lock"},
        CoverCase{locked, ended, "/lock"},
        // Until the lock is evaluated, a session's pages count as locked.
        CoverCase{notEvaluated, in, "/lock"}, CoverCase{notEvaluated, ended, "/lock"},
        // An ended session waits under the login form.
        CoverCase{unlocked, ended, "/login"},
        // Otherwise the pages show.
        CoverCase{unlocked, in, ""}, CoverCase{unlocked, out, ""}, CoverCase{notEvaluated, checking, ""},
        CoverCase{notEvaluated, out, ""}));

} // namespace
