/*
 * Walks the whole app from start-up through the real shell, checking the route history in
 * locations and the drawer entries a user's rights allow. It also checks titles that follow
 * sections, tabs and language, the keyboard focus order around a page, and restarts that reuse a
 * stored session or stop on the lock screen. Each test starts the app, logs in through the form
 * and waits with reaches until the expected route is shown.
 */
#include "app_fixture.h"

#include "features/home/startseite_screen.h"
#include "features/lock/app_lock_service.h"
#include "features/lock/lock_screen.h"
#include "features/planotime/plano_time_bottom_bar.h"
#include "features/shell/section_screen.h"
#include "features/shell/tab_strip.h"
#include "ui_kit/components/app_form_text_field.h"

#include <QToolButton>

namespace {

using app_testing::AppFixture;

TEST_F(AppFixture, StartsOnPreloadThenLoginAndTheFormLandsOnHome) {
    start();
    // value(0) yields an empty string instead of failing if no route was recorded yet.
    EXPECT_EQ(locations.value(0), QStringLiteral("/preload"));
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // No other route may appear between preload, the form and home.
    EXPECT_EQ(locations, (QStringList{"/preload", "/login", "/"}));
    ASSERT_NE(current<StartseiteScreen>(), nullptr);
    EXPECT_EQ(shell()->title(), QStringLiteral("Startseite - Dashboard"));
}

TEST_F(AppFixture, DrawerOffersWhatTheRightsAllow) {
    start();
    logInThroughTheForm("l.braun", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // A user with fewer rights sees only two entries; after the other login the same drawer lists
    // all five.
    EXPECT_EQ(drawerLabels(), (QStringList{"Startseite", "Business-Cockpit"}));

    // Logout leads back to the form without a restart, so the second user logs in within the same
    // app.
    shell()->drawer()->logoutEntry()->click();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    EXPECT_EQ(drawerLabels(),
              (QStringList{"Startseite", "Business-Cockpit", "Leistungserfassung", "Vertrieb", "Service"}));
}

TEST_F(AppFixture, DrawerNavigationAndTitlesFollowTheTabs) {
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));

    QTest::mouseClick(shell()->menuButton(), Qt::LeftButton);
    ASSERT_TRUE(shell()->drawer()->isOpen());
    QTest::mouseClick(drawerEntry(QStringLiteral("Vertrieb")), Qt::LeftButton);
    ASSERT_TRUE(reaches(QStringLiteral("/vertrieb")));
    EXPECT_EQ(app->router().navigator().depth(), 1) << "the drawer replaces the page";
    EXPECT_EQ(shell()->title(), QStringLiteral("Vertrieb - CRM-Kontakte"));
    // The tab strip is switched directly rather than through a helper, and the title must still
    // follow.
    current<SectionScreen>()->tabStrip()->setCurrentIndex(1);
    EXPECT_EQ(shell()->title(), QStringLiteral("Vertrieb - Chancen"));

    // The settings are stacked, so back returns to the section.
    QTest::mouseClick(shell()->settingsButton(), Qt::LeftButton);
    ASSERT_TRUE(reaches(QStringLiteral("/settings")));
    // Depth 2 is the section with the settings page on top of it.
    EXPECT_EQ(app->router().navigator().depth(), 2);
    // The router's back() is awaited through runTask, and its result must be true.
    ASSERT_TRUE(testing_support::runTask(app->router().back()));
    ASSERT_TRUE(reaches(QStringLiteral("/vertrieb")));
    EXPECT_EQ(shell()->title(), QStringLiteral("Vertrieb - Chancen"));

    shell()->drawer()->open();
    drawerEntry(QStringLiteral("Service"))->click();
    ASSERT_TRUE(reaches(QStringLiteral("/service")));
    EXPECT_EQ(shell()->title(), QStringLiteral("Service - Einsätze & Aufträge"));

    // The language switch is global and retitles the open page without any navigation.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(shell()->title(), QStringLiteral("Service - Assignments & Jobs"));
}

// On a page just opened the keyboard is on the tab bar; Shift+Tab goes up to the settings button
// and then the menu button, whatever the page's content holds below; the status bar comes last.
TEST_F(AppFixture, TabWalksTitleBarTabsBodyAndStatusBarInThatOrder) {
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // Every section is checked, so that a page whose body handles focus differently cannot hide
    // behind the others.
    for (const char *section : {"home", "service_nav", "business_cockpit", "time_recording", "sales_nav"}) {
        SCOPED_TRACE(section);
        ASSERT_TRUE(openSection(QString::fromLatin1(section)));
        // What the tab loads creates its widgets later; they must not come between.
        QTest::qWait(500);
        // The current page's focus proxy serves as its tab bar.
        QWidget *tabs = app->router().navigator().currentPage()->focusProxy();
        ASSERT_NE(tabs, nullptr);
        tabs->setFocus(Qt::OtherFocusReason);
        // Focus changes go through the event loop, so the test waits rather than checking at once.
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == tabs; }));
        QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget *focused = QApplication::focusWidget();
        EXPECT_EQ(focused, shell()->settingsButton())
            << (focused ? focused->metaObject()->className() : "none") << " "
            << (focused ? focused->objectName().toStdString() : "");
        // Each key goes to whichever widget holds focus now, so the test follows the chain rather
        // than a fixed widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), shell()->menuButton());
        // Before the menu button, at the chain's end, stands the status bar; after it the menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // The cast gives EXPECT_EQ two QWidget pointers to compare.
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(shell()->planoTimeBar()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), shell()->menuButton());
        // Tab from the tabs goes into the body, never straight to the bar.
        tabs->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(tabs, Qt::Key_Tab);
        QWidget *intoBody = QApplication::focusWidget();
        // The body may hold any focusable widget, so the test only rules out the two wrong
        // targets.
        EXPECT_NE(intoBody, static_cast<QWidget *>(shell()->planoTimeBar()));
        EXPECT_NE(intoBody, shell()->menuButton());
    }
}

TEST_F(AppFixture, RestartWithAStoredSessionLandsOnHomeAndLogoutEndsOnLogin) {
    start();
    // true keeps the credentials, and that is what lets the restart below skip the form.
    logInThroughTheForm("m.keller", true);
    ASSERT_TRUE(reaches(QStringLiteral("/")));

    start();
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // /login missing from the whole history shows that the stored session was used.
    EXPECT_FALSE(locations.contains(QStringLiteral("/login")));

    shell()->drawer()->open();
    drawerEntry(QStringLiteral("Business-Cockpit"))->click();
    ASSERT_TRUE(reaches(QStringLiteral("/business")));
    shell()->drawer()->open();
    shell()->drawer()->logoutEntry()->click();
    ASSERT_TRUE(reaches(QStringLiteral("/login")));

    // Logged out: the next start shows the form again.
    start();
    EXPECT_TRUE(reaches(QStringLiteral("/login")));
}

TEST_F(AppFixture, WithTheLockOnTheAppStartsLockedAndUnlocksToHome) {
    start();
    logInThroughTheForm("m.keller", true);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    {
        const auto lock = app->container().read(appLockServiceProvider);
        // The PIN is set first and the switch second; both are awaited before the restart reads
        // them.
        testing_support::runTask(lock->setPin(QStringLiteral("4711")));
        testing_support::runTask(lock->setEnabled(true));
    }

    start();
    ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    LockScreen *screen = current<LockScreen>();
    ASSERT_NE(screen, nullptr);
    // The PIN is typed key by key and confirmed with Return, as a user would do it.
    QTest::keyClicks(screen->pinField(), QStringLiteral("4711"));
    QTest::keyClick(screen->pinField(), Qt::Key_Return);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // Unlocking leads straight home without asking for the kept login again.
    EXPECT_FALSE(locations.contains(QStringLiteral("/login")));
}

} // namespace
