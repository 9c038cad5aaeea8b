/*
 * Tests the router against a small copy of the app's guard. Each route builds a TestPage named
 * after its path, and the guard is read through a reference on every redirect. A test changes a
 * guard field and then calls refresh, which makes the router ask the rule again, so it can move
 * between preload, login, lock and home. Observers and a RouterView over the navigator show what
 * the stack does on push and back.
 */
#include "navigation/router.h"
#include "navigation/router_view.h"

#include "support/run_task.h"
#include "test_pages.h"

#include <gtest/gtest.h>

namespace {
enum class Auth { unknown, loggedOut, loggedIn };

// The app's guard in small: lock first, then the authentication status.
struct Guard {
    bool locked = false;
    Auth auth = Auth::unknown;

    // Returns the location to go to instead, or nullopt when the requested one may stay. The lock
    // is checked before the status, so a locked, logged-in user asking for /settings gets /lock.
    // Once the user is logged in, the three gate pages send them on to /.
    std::optional<QString> redirect(const QString &location) const {
        if (locked)
            return location == "/lock" ? std::nullopt : std::optional<QString>("/lock");
        switch (auth) {
        case Auth::unknown:
            return location == "/preload" ? std::nullopt : std::optional<QString>("/preload");
        case Auth::loggedOut:
            return location == "/login" ? std::nullopt : std::optional<QString>("/login");
        case Auth::loggedIn:
            if (location == "/login" || location == "/preload" || location == "/lock")
                return QString("/");
            return std::nullopt;
        }
        return std::nullopt;
    }
};

// The redirect lambda holds the guard by reference, so the guard must outlive the router built
// from this config, and the next redirect sees any later change to it.
RouterConfig configFor(Guard &guard, std::shared_ptr<NavigationObserver> observer = nullptr) {
    RouterConfig config;
    for (const QString path : {"/", "/business", "/login", "/preload", "/lock", "/settings"})
        config.routes.append({path, [path] { return new TestPage(path); }});
    config.redirect = [&guard](const QString &location) { return guard.redirect(location); };
    if (observer)
        config.observers.append(observer);
    return config;
}
} // namespace

TEST(Router, RefreshRunsTheRedirectRuleAgain) {
    Guard guard;
    Router router(configFor(guard));
    // No initial location is set and the guard's status is unknown, so the start ends on /preload.
    EXPECT_EQ(router.currentLocation(), "/preload");

    guard.auth = Auth::loggedIn;
    router.refresh();
    EXPECT_EQ(router.currentLocation(), "/");
    router.go("/business");

    guard.auth = Auth::loggedOut;
    router.refresh();
    EXPECT_EQ(router.currentLocation(), "/login");
    // Counts the two refresh calls above.
    EXPECT_EQ(router.refreshCount(), 2);
}

TEST(Router, GuardCasesEndWhereTheRuleSays) {
    struct Case {
        const char *what;
        bool locked;
        Auth auth;
        QString requested;
        QString expected;
    };
    const Case cases[] = {
        {"locked: settings ends on the lock screen", true, Auth::loggedIn, "/settings", "/lock"},
        {"logged in: login ends on home", false, Auth::loggedIn, "/login", "/"},
        {"logged out: settings ends on login", false, Auth::loggedOut, "/settings", "/login"},
    };
    for (const Case &c : cases) {
        // A fresh guard and router per case, so no case starts from the location the previous one
        // left.
        Guard guard{c.locked, c.auth};
        Router router(configFor(guard));
        router.go(c.requested);
        EXPECT_EQ(router.currentLocation(), c.expected) << c.what << " (go)";
        router.push(c.requested);
        EXPECT_EQ(router.currentLocation(), c.expected) << c.what << " (push)";
    }
}

TEST(Router, UnlockingLandsOnHomeNotOnThePageBeforeTheLock) {
    Guard guard{false, Auth::loggedIn};
    Router router(configFor(guard));
    router.go("/business");
    router.push("/settings");

    guard.locked = true;
    router.refresh();
    EXPECT_EQ(router.currentLocation(), "/lock");
    // Depth 1 shows the lock replaced the whole stack, so /business and /settings are gone rather
    // than kept under it.
    EXPECT_EQ(router.navigator().depth(), 1);

    guard.locked = false;
    router.refresh();
    // With the lock lifted the guard sends /lock to /, and nothing below it is left to return to.
    EXPECT_EQ(router.currentLocation(), "/");
}

TEST(Router, PushedLocationReturnsOnBackAndObserversHearEveryStep) {
    Guard guard{false, Auth::loggedIn};
    auto observer = std::make_shared<RecordingNavigationObserver>();
    Router router(configFor(guard, observer));
    RouterView view(router.navigator());

    router.push("/settings");
    EXPECT_EQ(router.currentLocation(), "/settings");
    EXPECT_EQ(view.currentWidget()->objectName(), "/settings");

    EXPECT_TRUE(testing_support::runTask(router.back()));
    EXPECT_EQ(router.currentLocation(), "/");
    EXPECT_EQ(view.currentWidget()->objectName(), "/");
    // back yields false when only one page is on the stack.
    EXPECT_FALSE(testing_support::runTask(router.back())) << "the first page stays";

    // The first entry has two spaces because the initial replace has no old page, so oldPage is
    // empty in "replace " + oldPage + " by ".
    EXPECT_EQ(observer->events,
              (QStringList{"replace  by /", "push /settings over /", "pop /settings to /"}));
}

TEST(Router, UnknownLocationIsRefused) {
    Guard guard{false, Auth::loggedIn};
    Router router(configFor(guard));

    EXPECT_THROW(router.go("/nowhere"), std::invalid_argument);
    // The refused go leaves the router where it was.
    EXPECT_EQ(router.currentLocation(), "/");
}

TEST(Router, RedirectLoopIsRefused) {
    RouterConfig config;
    config.routes.append({"/a", [] { return new TestPage("a"); }});
    config.routes.append({"/b", [] { return new TestPage("b"); }});
    config.initialLocation = "/a";
    // The redirect stays off while the router is built, so /a can be the start; only the later go
    // meets the loop /b to /a to /b.
    bool looping = false;
    config.redirect = [&](const QString &location) -> std::optional<QString> {
        if (!looping)
            return std::nullopt;
        return location == "/a" ? "/b" : "/a";
    };
    Router router(config);
    looping = true;

    EXPECT_THROW(router.go("/b"), std::logic_error);
}
