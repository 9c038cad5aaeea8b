/*
 * Renders the login, preload and lock screens in each language and saves them as images; it is
 * skipped unless a screens directory is set.
 */
#include "features/lock/lock_fixture.h"
#include "features/lock/lock_screen.h"
#include "features/login/login_screen.h"
#include "features/login/preload_screen.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_input_field.h"

#include "support/save_screen.h"

using namespace lock_testing;

namespace {

// Renders the screens of the logged-out and locked phases in both languages, for a look by eye.
class AuthScreensScreenshot : public LockFixture {};

TEST_F(AuthScreensScreenshot, LoginPreloadAndLock) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    // A PIN is set, locking is enabled and the controller evaluates before any screen is built, so
    // the lock screen has a PIN to ask for.
    runTask(service().setPin(pin));
    runTask(service().setEnabled(true));
    runTask(controller()->evaluate());
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        LoginScreen login(container);
        // A client code is filled in so the login image shows an entered field.
        login.clientCodeField()->setText(QStringLiteral("demo"));
        testing_support::saveScreen(&login, QStringLiteral("login"));
        PreloadScreen preload(container);
        testing_support::saveScreen(&preload, QStringLiteral("preload"));
        LockScreen lock(container);
        testing_support::saveScreen(&lock, QStringLiteral("lock"));
    }
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
