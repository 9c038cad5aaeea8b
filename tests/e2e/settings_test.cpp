// The settings through the real root against the test server: the language switches at once and
// survives a restart, the app lock goes on with a PIN (and stays off without one), off again,
// its delay is stored, the logout asks first, and a diagnostic user's test error reaches the
// server's error collector.

#include "app_fixture.h"

#include "data/locale_controller.h"
#include "features/lock/app_lock_service.h"
#include "features/lock/lock_screen.h"
#include "features/settings/settings_language_box.h"
#include "features/settings/settings_lock_box.h"
#include "features/settings/settings_profile_box.h"
#include "features/settings/settings_screen.h"
#include "support/run_task.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_switch.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QPointer>
#include <QToolButton>

namespace app_testing {
namespace {

using testing_support::runTask;

// Adds helpers that reach the settings screen, find the visible dialog and answer PIN prompts.
// screen holds the SettingsScreen once openSettings has succeeded.
class SettingsE2E : public AppFixture {
protected:
    void openSettings() {
        ASSERT_NE(shell(), nullptr);
        QTest::mouseClick(shell()->settingsButton(), Qt::LeftButton);
        ASSERT_TRUE(reaches(QStringLiteral("/settings")));
        screen = current<SettingsScreen>();
        ASSERT_NE(screen, nullptr);
    }

    // Without kept login data, so that no app-lock recommendation opens over the settings.
    void startAtSettings(bool keep = false) {
        start();
        logInThroughTheForm("m.keller", keep);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        // Kept login data brings up the app-lock recommendation, which Escape dismisses before the
        // settings are opened.
        if (keep) {
            ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; })) << "the app-lock recommendation";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return dialog() == nullptr; }));
        }
        openSettings();
        // The lock box loads its state asynchronously from the lock service, so tests wait until
        // loading ends before reading the switch.
        ASSERT_TRUE(waitUntil([&] { return !screen->lockBox()->isLoading(); }));
    }

    // Returns the first visible ModalOverlay among the app's children, or nullptr. Overlays that
    // exist but are hidden do not count.
    ModalOverlay *dialog() const {
        for (ModalOverlay *overlay : app->findChildren<ModalOverlay *>()) {
            if (overlay->isVisible())
                return overlay;
        }
        return nullptr;
    }

    // Types the entry into the PIN dialog shown next and presses OK, or Cancel for none.
    void answerPin(const char *entry) {
        // The PIN prompt is recognised as a visible overlay that contains a text field.
        ModalOverlay *overlay = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            overlay = dialog();
            return overlay && overlay->findChild<AppFormTextField *>();
        }));
        // A null entry presses the secondary button, Cancel. Otherwise the entry is typed and the
        // primary button, OK, is pressed.
        if (entry) {
            QTest::keyClicks(overlay->findChild<AppFormTextField *>(), QString::fromLatin1(entry));
            QTest::mouseClick(overlay->findChild<AppPrimaryButton *>(), Qt::LeftButton);
        } else {
            QTest::mouseClick(overlay->findChild<AppSecondaryButton *>(), Qt::LeftButton);
        }
        // The QPointer becomes null if the overlay is deleted, so the wait ends whether the dialog
        // is hidden or destroyed.
        const QPointer<ModalOverlay> closing(overlay);
        ASSERT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
    }

    std::shared_ptr<AppLockService> lockService() const { return app->container().read(appLockServiceProvider); }

    SettingsScreen *screen = nullptr;
};

TEST_F(SettingsE2E, EnglishAppliesAtOnceToThisAndTheUnderlyingPagesAndSurvivesARestart) {
    startAtSettings(true);
    EXPECT_EQ(screen->languageBox()->entry(QStringLiteral("en"))->text(), QStringLiteral("Englisch (English)"));
    // No language has been stored yet, so not even German is marked.
    EXPECT_FALSE(screen->languageBox()->entry(QStringLiteral("de"))->isMarked()) << "no choice stored yet";
    QTest::mouseClick(screen->languageBox()->entry(QStringLiteral("en")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->scaffold()->titleBar()->title() == QStringLiteral("Settings"); }));
    EXPECT_EQ(screen->languageBox()->entry(QStringLiteral("de"))->text(), QStringLiteral("German (Deutsch)"));
    EXPECT_TRUE(screen->languageBox()->entry(QStringLiteral("en"))->isMarked());

    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // The shell beneath the settings switched language too.
    EXPECT_EQ(shell()->settingsButton()->accessibleName(), QStringLiteral("Settings")) << "the page below follows";

    // The restart must bring the stored English back. The shared ActiveLanguage is then set to
    // German again for the tests that follow.
    start();
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    ASSERT_TRUE(waitUntil([&] { return ActiveLanguage::instance().code() == QStringLiteral("en"); }));
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

TEST_F(SettingsE2E, TheLockStaysOffWithoutAPinAndLocksAtOnceWithOne) {
    startAtSettings();
    AppSwitch *lockSwitch = screen->lockBox()->lockSwitch();
    QTest::mouseClick(lockSwitch, Qt::LeftButton);
    // Cancelling the PIN prompt leaves the switch off and the lock service disabled.
    answerPin(nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog() == nullptr; }));
    EXPECT_FALSE(lockSwitch->isChecked());
    EXPECT_FALSE(runTask(lockService()->isEnabled()));

    QTest::mouseClick(lockSwitch, Qt::LeftButton);
    // The PIN is asked for twice. After both answers the app locks at once and goes to /lock.
    answerPin("4711");
    answerPin("4711");
    ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    EXPECT_TRUE(runTask(lockService()->isEnabled()));
}

TEST_F(SettingsE2E, TheLockGoesOffAndTheDelayIsStoredAtOnce) {
    startAtSettings();
    // The lock is enabled through the service directly, and reopening the settings makes the box
    // load that state.
    runTask(lockService()->setPin(QStringLiteral("4711")));
    runTask(lockService()->setEnabled(true));
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    openSettings();
    SettingsLockBox *box = screen->lockBox();
    ASSERT_TRUE(waitUntil([&] { return !box->isLoading(); }));
    ASSERT_TRUE(box->lockSwitch()->isChecked());
    ASSERT_TRUE(box->delayField()->isVisibleTo(box));

    box->delayField()->setFocus();
    // Two Down presses change the delay, and the test expects 3 minutes to be stored without any
    // separate confirmation.
    QTest::keyClick(box->delayField(), Qt::Key_Down);
    QTest::keyClick(box->delayField(), Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return runTask(lockService()->lockDelayMinutes()) == 3; }));

    // Turning the lock off needs no PIN and leaves the app on /settings.
    QTest::mouseClick(box->lockSwitch(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !box->lockSwitch()->isChecked(); }));
    EXPECT_FALSE(runTask(lockService()->isEnabled()));
    EXPECT_EQ(location(), QStringLiteral("/settings"));
}

TEST_F(SettingsE2E, LogoutAsksFirst) {
    startAtSettings();
    QTest::mouseClick(screen->profileBox()->logoutButton(), Qt::LeftButton);
    ModalOverlay *overlay = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (overlay = dialog()) != nullptr; }));
    // The confirming button is the outlined one; the safe default stays the filled one.
    auto *yes = overlay->findChild<AppSecondaryButton *>();
    ASSERT_NE(yes, nullptr);
    // The confirming text must be on the outlined button.
    EXPECT_EQ(yes->text(), QStringLiteral("Ja, jetzt abmelden"));
    QTest::mouseClick(yes, Qt::LeftButton);
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
}

TEST_F(SettingsE2E, ADiagnosticUsersTestErrorReachesTheCollector) {
    SentryOptions options;
    options.dsn = QString::fromStdString(sim.errorReportDsn());
    reporter = std::make_shared<SentryService>(options);
    // This user is expected to see the test-error button, which the last test shows is hidden for
    // m.keller.
    sim.admin().addUser("demo", "Diagnose.Test", "Geheim-2025", "Diagnose Test", planocloud::Rights{});
    start();
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    LoginScreen *form = current<LoginScreen>();
    // Each field is cleared before typing so that only the given value ends up in it.
    for (auto [field, value] : {std::pair{form->clientCodeField(), QStringLiteral("demo")},
                                std::pair{form->usernameField(), QStringLiteral("Diagnose.Test")},
                                std::pair{form->passwordField(), QStringLiteral("Geheim-2025")}}) {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), value);
    }
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    openSettings();
    AppPrimaryButton *send = screen->profileBox()->testErrorButton();
    ASSERT_TRUE(send->isVisibleTo(screen));
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Testfehler an Korvex gesendet."));
    // Waits until the collector has received a report that holds both the test message and the
    // client code.
    ASSERT_TRUE(waitUntil([&] {
        for (const planocloud::ErrorReport &report : sim.errorReports()) {
            if (report.contains("Testfehler, von Hand aus den Einstellungen ausgeloest") && report.contains("demo"))
                return true;
        }
        return false;
    }));
}

TEST_F(SettingsE2E, OrdinaryUsersSeeNoTestErrorAndEscapeGoesBack) {
    startAtSettings();
    EXPECT_FALSE(screen->profileBox()->testErrorButton()->isVisibleTo(screen));
    // Escape sent to a widget inside the screen navigates back to the root.
    QTest::keyClick(screen->lockBox()->lockSwitch(), Qt::Key_Escape);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
}

} // namespace
} // namespace app_testing
