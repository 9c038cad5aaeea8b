/*
 * Tests the settings screen, built on a shell container with faked biometrics, storage info and
 * version and with a logged-in user who has all three rights. The fixture can turn the app lock on
 * with a PIN before the screen is built, then waits until the lock box has finished loading, so
 * each test starts from a settled screen. The tests cover biometric availability, the profile
 * lines, the keyboard focus order, and controls that write to providers, config and the lock
 * service. The destructor sets German again, because one test switches to English through the
 * screen.
 */
#include "features/settings/settings_screen.h"

#include "data/locale_controller.h"
#include "data/preference_flag.h"
#include "features/lock/app_lock_service.h"
#include "features/lock/lock_fixture.h"
#include "features/settings/app_storage_info.h"
#include "features/settings/settings_language_box.h"
#include "features/settings/settings_lock_box.h"
#include "features/settings/settings_preferences_box.h"
#include "features/settings/settings_profile_box.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_switch.h"
#include "ui_kit/test_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using feature_testing::waitUntil;
using lock_testing::FakeBiometricCheck;
using testing_support::runTask;

// By default biometrics are unavailable, the portal is not blank and the lock is off. The portal
// is captured by value into the storage-info coroutine.
struct SettingsFixture {
    explicit SettingsFixture(FakeBiometricCheck::Behaviour biometric = FakeBiometricCheck::Behaviour::unavailable,
                             QString portal = QStringLiteral("https://portal.example"), bool lockOn = false) {
        biometrics->behaviour = biometric;
        shell.container.overrideWith(biometricServiceProvider, std::make_shared<BiometricService>(biometrics));
        shell.container.overrideWith(appStorageInfoProvider, [portal](Ref &) -> QCoro::Task<AppStorageInfo> {
            co_return AppStorageInfo{portal, QStringLiteral("/data/brantel"), QStringLiteral("brantel_mobile.sqlite")};
        });
        shell.container.overrideWith(appVersionProvider, QStringLiteral("9.0.11 (Build 52)"));
        shell.logIn(shell_testing::user(QStringLiteral("Markus Keller"), true, true, true));
        // The PIN is set and the lock enabled before the screen exists, so the screen loads with
        // the lock on.
        if (lockOn) {
            const auto service = shell.container.read(appLockServiceProvider);
            runTask(service->setPin(QStringLiteral("4711")));
            runTask(service->setEnabled(true));
        }
        screen = new SettingsScreen(shell.container, &window);
        // The screen fills the 480 by 500 test window, which is small enough that the focus test
        // has to scroll.
        screen->setGeometry(0, 0, window.width(), window.height());
        screen->show();
        EXPECT_TRUE(waitUntil([&] { return !screen->lockBox()->isLoading(); }));
    }

    ~SettingsFixture() { ActiveLanguage::instance().set(QStringLiteral("de")); }

    shell_testing::ShellContainer shell;
    std::shared_ptr<FakeBiometricCheck> biometrics = std::make_shared<FakeBiometricCheck>();
    ui_kit_testing::TestWindow window{480, 500};
    SettingsScreen *screen = nullptr;
};

// The lock is on in both cases. A click on the switch turns it on only where the device offers
// biometrics, and the lock service's stored flag agrees. The shorter wait keeps the unavailable
// case from running long, since there the switch is expected never to turn on.
TEST(SettingsScreenTest, BiometricsCanBeUsedOnlyWhereTheDeviceOffersThem) {
    for (auto behaviour : {FakeBiometricCheck::Behaviour::unavailable, FakeBiometricCheck::Behaviour::passes}) {
        const bool available = behaviour == FakeBiometricCheck::Behaviour::passes;
        SCOPED_TRACE(available);
        SettingsFixture fixture(behaviour, QStringLiteral("https://portal.example"), true);
        SettingsLockBox *box = fixture.screen->lockBox();
        EXPECT_EQ(box->biometricSwitch()->isEnabled(), available);
        EXPECT_EQ(box->biometricNote(),
                  available ? QString() : QStringLiteral("Biometrie ist auf diesem Gerät nicht verfügbar."));
        QTest::mouseClick(box->biometricSwitch(), Qt::LeftButton);
        EXPECT_EQ(waitUntil([&] { return box->biometricSwitch()->isChecked(); }, 1000), available);
        EXPECT_EQ(runTask(fixture.shell.container.read(appLockServiceProvider)->isBiometricEnabled()), available);
    }
}

// The version line loads asynchronously, so it is awaited; a portal of spaces hides the portal
// line entirely.
TEST(SettingsScreenTest, TheProfileShowsTheVersionAndHidesABlankPortal) {
    for (const QString &portal : {QStringLiteral("https://portal.example"), QStringLiteral("  ")}) {
        SettingsFixture fixture(FakeBiometricCheck::Behaviour::unavailable, portal);
        SettingsProfileBox *profile = fixture.screen->profileBox();
        ASSERT_TRUE(waitUntil([&] { return !profile->versionLine().isEmpty(); }));
        EXPECT_EQ(profile->versionLine(), QStringLiteral("Version: 9.0.11 (Build 52)"));
        EXPECT_EQ(profile->portalLine(),
                  portal.trimmed().isEmpty() ? QString() : QStringLiteral("Portal-URL: https://portal.example"));
    }
}

// Starting from the back button, Tab is pressed up to ten times and stops at the biometric switch.
// Each focused control must lie inside the scroll area's content and overlap the viewport, which
// shows the view scrolls to follow focus. Space on the all-day box, Down on the delay list and
// Return on the English entry then each have to reach their provider, config key or lock setting.
TEST(SettingsScreenTest, TheKeyboardAloneWalksAndWorksEveryControlInReadingOrder) {
    SettingsFixture fixture(FakeBiometricCheck::Behaviour::passes, QStringLiteral("https://portal.example"), true);
    SettingsScreen *screen = fixture.screen;
    screen->backButton()->setFocus();
    QStringList walked;
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        walked << focused->objectName();
        ASSERT_TRUE(screen->scrollArea()->widget()->isAncestorOf(focused)) << focused->metaObject()->className();
        const QRect inView(focused->mapTo(screen->scrollArea()->viewport(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(screen->scrollArea()->viewport()->rect().intersects(inView)) << focused->objectName().toStdString();
        if (focused->objectName() == QStringLiteral("biometricSwitch"))
            break;
    }
    EXPECT_EQ(walked, (QStringList{QStringLiteral("logoutButton"), QStringLiteral("allDayBox"), QStringLiteral("callNoteBox"),
                                   QStringLiteral("language_de"), QStringLiteral("language_en"), QStringLiteral("lockSwitch"),
                                   QStringLiteral("pinButton"), QStringLiteral("delayField"),
                                   QStringLiteral("biometricSwitch")}));
    QCheckBox *allDay = screen->preferencesBox()->allDayBox();
    allDay->setFocus();
    QTest::keyClick(allDay, Qt::Key_Space);
    EXPECT_TRUE(fixture.shell.container.read(calendarAllDayProvider));
    ASSERT_TRUE(waitUntil([&] { return fixture.shell.config("calendar.schedulealwaysallday") == QStringLiteral("1"); }));
    AppDropdown *delay = screen->lockBox()->delayField();
    delay->setFocus();
    QTest::keyClick(delay, Qt::Key_Down);
    // One step down from the first delay choice gives 1 minute, which the lock service stores
    // asynchronously.
    ASSERT_TRUE(waitUntil([&] { return runTask(fixture.shell.container.read(appLockServiceProvider)->lockDelayMinutes()) == 1; }));
    EXPECT_EQ(delay->currentText(), QStringLiteral("Nach 1 Minuten"));
    SettingsLanguageEntry *english = screen->languageBox()->entry(QStringLiteral("en"));
    english->setFocus();
    QTest::keyClick(english, Qt::Key_Return);
    EXPECT_EQ(languageCodeOf(*fixture.shell.container.read(localeProvider)), QStringLiteral("en"));
    EXPECT_TRUE(english->isMarked());
}

} // namespace
