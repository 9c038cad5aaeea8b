#include "features/lock/lock_fixture.h"
#include "features/lock/lock_screen.h"
#include "features/login/login_screen.h"
#include "features/login/preload_screen.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_input_field.h"

#include <QDir>
#include <QTest>

using namespace lock_testing;

namespace {

// Renders the screens of the logged-out and locked phases in both languages, for a look by eye.
// Runs only when BRANTEL_SCREENS_DIR names the folder to write to.
class AuthScreensScreenshot : public LockFixture {
protected:
    void save(QWidget &screen, const QString &name) {
        screen.resize(480, 820);
        screen.show();
        QTest::qWait(900);
        EXPECT_TRUE(screen.grab().save(QDir(folderPath).filePath(name + QStringLiteral(".png"))));
    }

    QString folderPath = qEnvironmentVariable("BRANTEL_SCREENS_DIR");
};

TEST_F(AuthScreensScreenshot, LoginPreloadAndLock) {
    if (folderPath.isEmpty())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    QDir().mkpath(folderPath);
    runTask(service().setPin(pin));
    runTask(service().setEnabled(true));
    runTask(controller()->evaluate());
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        LoginScreen login(container);
        login.clientCodeField()->setText(QStringLiteral("demo"));
        save(login, QStringLiteral("login_") + language);
        PreloadScreen preload(container);
        save(preload, QStringLiteral("preload_") + language);
        LockScreen lock(container);
        save(lock, QStringLiteral("lock_") + language);
    }
}

} // namespace
