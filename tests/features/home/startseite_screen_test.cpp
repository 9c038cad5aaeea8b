/*
 * Tests the home screen. It opens on the tab requested through homeInitialTabProvider, and the
 * request is reset to 0 once read. Switching tabs updates the shell's title, and the path stays
 * "/". The app-lock recommendation appears once when the login is kept and the lock is off, and
 * appLockHintShownKey records that it was shown. The fixture opens the screen as the router would,
 * and recommend runs the same recommendation directly against a bare window.
 */
#include "features/home/app_lock_recommendation.h"
#include "features/home/home_initial_tab_provider.h"
#include "features/home/startseite_screen.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell/tab_strip.h"

#include "features/shell_test_support.h"
#include "l10n/l10n.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class StartseiteScreenTest : public ::testing::Test {
protected:
    // German, so titles and config checks compare against fixed strings.
    void SetUp() override { ActiveLanguage::instance().set(QStringLiteral("de")); }

    // Opens the home page in a window, as the router would, and lets the first frame pass.
    std::unique_ptr<QWidget> open() {
        auto window = std::make_unique<QWidget>();
        window->resize(900, 700);
        auto *layout = new QVBoxLayout(window.get());
        // The layout passes ownership to the window, so screen stays valid only as long as the
        // returned window.
        screen = new StartseiteScreen(shell.container);
        layout->addWidget(screen);
        window->show();
        return window;
    }

    // Runs the recommendation to its end; it ends at once when it shows nothing.
    void recommend(QWidget &context) { testing_support::runTask(recommendAppLockOnce(shell.container, &context)); }

    // The first ModalOverlay anywhere below the window, or null when no dialog is up.
    ModalOverlay *dialog(QWidget &window) const { return window.findChild<ModalOverlay *>(); }

    shell_testing::ShellContainer shell;
    StartseiteScreen *screen = nullptr;
};

TEST_F(StartseiteScreenTest, OpensOnTheRequestedTabOnceAndTitlesIt) {
    auto window = open();
    EXPECT_EQ(screen->tabStrip()->currentIndex(), 0);
    EXPECT_EQ(screen->shell()->title(), QStringLiteral("Startseite - Dashboard"));
    EXPECT_EQ(screen->shell()->path(), QStringLiteral("/"));
    screen->tabStrip()->setCurrentIndex(1);
    EXPECT_EQ(screen->shell()->title(), QStringLiteral("Startseite - Kalender"));

    // 1 is taken as it is, 7 lands on the last tab, 1, and -3 on the first, 0.
    for (const auto &[requested, opened] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{-3, 0}}) {
        shell.container.read(homeInitialTabProvider.notifier())->set(requested);
        StartseiteScreen again(shell.container);
        EXPECT_EQ(again.tabStrip()->currentIndex(), opened) << requested;
        EXPECT_EQ(shell.container.read(homeInitialTabProvider), 0) << "reset after reading";
    }
}

TEST_F(StartseiteScreenTest, RecommendsAnAppLockOnceWhenTheLoginIsKept) {
    // A kept login alone is what triggers the recommendation.
    shell.setConfig("login.savecredentials", "1");
    {
        auto window = open();
        // The dialog comes asynchronously after the screen opens, so this polls for up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(dialog(*window) != nullptr, 10000);
        EXPECT_EQ(shell.config(appLockHintShownKey), QStringLiteral("1"));
        dialog(*window)->dismiss();
    }
    // The key is now set, so a second run must show nothing.
    QWidget window;
    window.show();
    recommend(window);
    EXPECT_EQ(dialog(window), nullptr);
}

TEST_F(StartseiteScreenTest, NoRecommendationWithoutKeptLoginOrWithTheLockOn) {
    QWidget window;
    window.show();
    recommend(window);
    EXPECT_EQ(dialog(window), nullptr);
    // Showing nothing leaves the key unset, so a later kept login still gets the recommendation.
    EXPECT_EQ(shell.config(appLockHintShownKey), std::nullopt);

    shell.setConfig("login.savecredentials", "1");
    // Kept login, but the lock is already on: nothing to recommend.
    shell.setConfig("applock.enabled", "1");
    recommend(window);
    EXPECT_EQ(dialog(window), nullptr);
    EXPECT_EQ(shell.config(appLockHintShownKey), std::nullopt);
}

} // namespace
