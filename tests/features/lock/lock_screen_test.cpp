/*
 * Drives the lock screen and the lifecycle hook with real key clicks and window state changes on
 * top of LockFixture, then waits for the asynchronous results. LockScreenTest parents a LockScreen
 * to a shown window and types into its PIN field. Most of its tests unlock first and then call
 * evaluate again, with a delay of 0, so the screen opens on a locked lock. The parameterised
 * LifecycleHookTest checks that each way of leaving the window records a leave time and that
 * coming back locks. A last test checks that focus changes and the inactive state alone neither
 * record a leave time nor lock.
 */
#include "features/lock/lock_screen.h"

#include "features/lock/app_lifecycle_hook.h"
#include "features/lock/lock_fixture.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_text.h"

#include <QTest>

using namespace lock_testing;
using feature_testing::waitUntil;

namespace {

class LockScreenTest : public LockFixture {
protected:
    // The screen as the router shows it: in a shown window, after the lock was evaluated.
    LockScreen &showScreen() {
        // The window is the Qt parent and owns the screen; screen is a QPointer, so it reads as
        // null if the window deletes it.
        screen = new LockScreen(container, &window);
        window.resize(400, 700);
        // The screen sits in no layout, so it is sized to the window by hand.
        screen->resize(window.size());
        window.show();
        return *screen;
    }

    void enterPin(const QString &entry) {
        AppFormTextField *field = screen->pinField();
        // The field is cleared first so each entry replaces whatever an earlier one left there,
        // such as a PIN kept during a wait.
        field->clear();
        QTest::keyClicks(field, entry);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QWidget window;
    QPointer<LockScreen> screen;
};

TEST_F(LockScreenTest, AWrongPinClearsTheFieldAndCountsDownToTheNextTry) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    enableAndUnlock();
    runTask(controller()->evaluate());
    showScreen();
    // Focus only counts while the window is active, so the check also passes where the test
    // machine never activates the window.
    EXPECT_TRUE(screen->pinField()->hasFocus() || !window.isActiveWindow());
    EXPECT_TRUE(screen->waitText()->isHidden());

    // A check is over once the field is empty and the button is no longer busy, because a wrong
    // PIN clears the field.
    const auto checked = [&] { return screen->pinField()->text().isEmpty() && !screen->unlockButton()->isBusy(); };
    enterPin(QStringLiteral("1234"));
    ASSERT_TRUE(waitUntil(checked));
    // Moves past the wait after the first failure, so the second wrong PIN is checked instead of
    // held.
    advanceClock();
    enterPin(QStringLiteral("1234"));
    ASSERT_TRUE(waitUntil(checked));
    EXPECT_EQ(status(), AppLockStatus::locked);
    EXPECT_EQ(feature_testing::openDialog(window), nullptr) << "no message for a wrong PIN";
    // After the second failure the wait shown is 2 seconds, in German because the language was set
    // at the start.
    EXPECT_EQ(screen->waitText()->text(), QStringLiteral("Nächster Versuch in 2 s"));
    EXPECT_FALSE(screen->unlockButton()->isEnabled());

    // The right PIN during the wait is kept, not checked.
    enterPin(pin);
    // Nothing is expected to change here, so there is no condition to wait for and a short fixed
    // wait is used.
    QTest::qWait(50);
    EXPECT_EQ(status(), AppLockStatus::locked);
    EXPECT_EQ(screen->pinField()->text(), pin);

    // One second on, the countdown shows 1 s; one more second and the button is enabled again.
    advanceClock(1);
    ASSERT_TRUE(waitUntil([&] { return screen->waitText()->text() == QStringLiteral("Nächster Versuch in 1 s"); }));
    advanceClock(1);
    ASSERT_TRUE(waitUntil([&] { return screen->unlockButton()->isEnabled(); }));
    EXPECT_TRUE(screen->waitText()->isHidden());
    // Return with the kept PIN now checks it and unlocks.
    QTest::keyClick(screen->pinField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return status() == AppLockStatus::unlocked; }));
}

TEST_F(LockScreenTest, OnlyDigitsReachTheFieldAndAnEmptyEntryDoesNothing) {
    enableAndUnlock();
    runTask(controller()->evaluate());
    showScreen();
    QTest::keyClicks(screen->pinField(), QStringLiteral("12ab 34567890"));
    EXPECT_EQ(screen->pinField()->text(), QStringLiteral("12345678"));

    screen->pinField()->clear();
    QTest::keyClicks(screen->pinField(), QStringLiteral("   "));
    runTask(screen->submit());
    EXPECT_EQ(service().failedAttempts(), 0);
}

TEST_F(LockScreenTest, TheThirdWrongPinLogsOutWithPinAndTokenGone) {
    enableAndUnlock();
    runTask(secureStore->writeToken(QStringLiteral("session-token")));
    const std::shared_ptr<AppSession> session = container.read(appSessionProvider);
    // The token goes both into the secure store and into the session, so the test can see it
    // removed from both.
    session->token = QStringLiteral("session-token");
    runTask(controller()->evaluate());
    showScreen();

    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt first waits out any retry delay, so every wrong PIN is checked.
        advanceClock();
        enterPin(QStringLiteral("0000"));
        // After the third wrong PIN the status may turn unlocked as the logout begins, so either
        // outcome ends the wait.
        ASSERT_TRUE(waitUntil([&] {
            return status() == AppLockStatus::unlocked || (screen->pinField()->text().isEmpty()
                                                           && !screen->unlockButton()->isBusy());
        }));
    }
    // The logout finishes a few turns after the session lost its token.
    ASSERT_TRUE(waitUntil([&] {
        return session->token.isEmpty() && container.read(authControllerProvider).status == AuthStatus::loggedOut;
    }));
    // Once logged out the lock is left unlocked and switched off, with "0" stored for
    // applock.enabled.
    EXPECT_EQ(status(), AppLockStatus::unlocked);
    EXPECT_EQ(runTask(secureStore->readLockPin()), std::nullopt);
    EXPECT_EQ(runTask(secureStore->readToken()), std::nullopt);
    EXPECT_EQ(config("applock.enabled"), QStringLiteral("0"));
}

TEST_F(LockScreenTest, OffersAndStartsTheBiometricCheckWhereAvailable) {
    // passes makes the check available and successful, so the screen starts it by itself when
    // shown.
    biometrics->behaviour = FakeBiometricCheck::Behaviour::passes;
    enableAndUnlock();
    runTask(service().setBiometricEnabled(true));
    runTask(controller()->evaluate());
    showScreen();
    ASSERT_TRUE(waitUntil([&] { return status() == AppLockStatus::unlocked; }));
    // One prompt only: showing the screen starts the check once, and that check unlocks.
    EXPECT_EQ(biometrics->prompts, 1);
    EXPECT_FALSE(screen->biometricButton()->isHidden());
}

TEST_F(LockScreenTest, WithoutBiometricsOnlyThePinIsOffered) {
    // throws makes isAvailable throw, which the screen has to treat as no biometrics.
    biometrics->behaviour = FakeBiometricCheck::Behaviour::throws;
    enableAndUnlock();
    runTask(service().setBiometricEnabled(true));
    runTask(controller()->evaluate());
    showScreen();
    // A short fixed wait gives any wrongly started check a chance to show up before the checks
    // below.
    QTest::qWait(50);
    EXPECT_TRUE(screen->biometricButton()->isHidden());
    EXPECT_EQ(biometrics->prompts, 0);
    EXPECT_EQ(status(), AppLockStatus::locked);
}

enum class Leaving { minimiseTheWindow, hideTheWindow, hostMinimises };

class LifecycleHookTest : public LockFixture, public testing::WithParamInterface<Leaving> {};

TEST_P(LifecycleHookTest, LeavingAndReturningLocksWithoutDelay) {
    enableAndUnlock();
    QWidget window;
    window.show();
    AppLifecycleHook hook(container, &window);

    // Each way of leaving has to set leftAt at once, and with a delay of 0 coming back locks.
    switch (GetParam()) {
    case Leaving::minimiseTheWindow:
        window.showMinimized();
        EXPECT_TRUE(controller()->leftAt().has_value());
        window.showNormal();
        break;
    case Leaving::hideTheWindow:
        window.hide();
        EXPECT_TRUE(controller()->leftAt().has_value());
        window.show();
        break;
    case Leaving::hostMinimises:
        // This case calls the hook directly instead of changing the window.
        hook.setHostWindowMinimized(true);
        EXPECT_TRUE(controller()->leftAt().has_value());
        hook.setHostWindowMinimized(false);
        break;
    }
    EXPECT_TRUE(waitUntil([&] { return status() == AppLockStatus::locked; }));
}

INSTANTIATE_TEST_SUITE_P(Ways, LifecycleHookTest,
                         testing::Values(Leaving::minimiseTheWindow, Leaving::hideTheWindow, Leaving::hostMinimises));

TEST_F(LockFixture, LosingTheFocusAloneIsNotLeaving) {
    enableAndUnlock();
    QWidget window;
    window.show();
    AppLifecycleHook hook(container, &window);
    // Sends deactivate and activate events straight to the window, as a focus change would,
    // without minimising or hiding it.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    hook.apply(AppLifecycleState::inactive);
    EXPECT_FALSE(controller()->leftAt().has_value());
    // Gives a queued lock evaluation time to run before checking that nothing locked.
    QTest::qWait(20);
    EXPECT_EQ(status(), AppLockStatus::unlocked);
}

} // namespace
