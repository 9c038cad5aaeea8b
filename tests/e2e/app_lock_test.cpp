// The app lock through the real root: the lock-out leaves nothing that opens the app again, and
// the lock cannot be switched off by editing the database.

#include "app_fixture.h"

#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "features/lock/app_lock_service.h"
#include "features/lock/lock_screen.h"
#include "support/run_task.h"
#include "ui_kit/components/app_form_text_field.h"

namespace app_testing {
namespace {

using testing_support::runTask;

const QString lockPin = QStringLiteral("4711");

class AppLockTest : public AppFixture {
protected:
    // Logged in with kept credentials, the lock on, restarted: the app starts on the lock.
    void startLocked() {
        start();
        logInThroughTheForm("m.keller", true);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        {
            const auto lock = app->container().read(appLockServiceProvider);
            runTask(lock->setPin(lockPin));
            runTask(lock->setEnabled(true));
        }
        start();
        ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    }

    // Types a wrong PIN once the screen takes one, and waits until it was checked.
    void enterWrongPin() {
        LockScreen *screen = current<LockScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(waitUntil([&] { return screen->unlockButton()->isEnabled(); }, 60000));
        screen->pinField()->clear();
        QTest::keyClicks(screen->pinField(), QStringLiteral("0000"));
        QTest::keyClick(screen->pinField(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return current<LockScreen>() != screen || screen->pinField()->text().isEmpty(); }));
    }

    QString config(const char *key) {
        return runTask(app->container().read(appDatabaseProvider)->getConfig(QString::fromLatin1(key)))
            .value_or(QStringLiteral("<absent>"));
    }
};

class LockOutTest : public AppLockTest, public testing::WithParamInterface<bool> {};

TEST_P(LockOutTest, TheThirdWrongPinEndsOnAnEmptyLoginFormWithNothingKept) {
    const bool restartAfterTwo = GetParam();
    startLocked();
    enterWrongPin();
    enterWrongPin();
    if (restartAfterTwo) {
        start();
        ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    }
    const qsizetype beforeTheThird = locations.size();
    enterWrongPin();
    ASSERT_TRUE(reaches(QStringLiteral("/login")));

    const QStringList afterTheThird = locations.mid(beforeTheThird);
    EXPECT_FALSE(afterTheThird.contains(QStringLiteral("/"))) << afterTheThird.join(QStringLiteral(", ")).toStdString();
    LoginScreen *form = current<LoginScreen>();
    ASSERT_NE(form, nullptr);
    QTest::qWait(100);
    EXPECT_TRUE(form->passwordField()->text().isEmpty());
    EXPECT_FALSE(form->saveCheckBox()->isChecked());
    EXPECT_EQ(form->clientCodeField()->text(), QStringLiteral("demo")) << "the tenant code stays";

    EXPECT_EQ(runTask(secureStore->readPassword()), std::nullopt);
    EXPECT_EQ(runTask(secureStore->readToken()), std::nullopt);
    EXPECT_EQ(runTask(secureStore->readLockPin()), std::nullopt);
    EXPECT_EQ(config("login.savecredentials"), QStringLiteral("0"));
    const std::shared_ptr<AppSession> session = app->container().read(appSessionProvider);
    EXPECT_TRUE(session->password.isEmpty());
    EXPECT_FALSE(session->saveCredentials);
    EXPECT_TRUE(session->token.isEmpty());

    // Nothing brings the session back on the next start either.
    start();
    EXPECT_TRUE(reaches(QStringLiteral("/login")));
}

INSTANTIATE_TEST_SUITE_P(Runs, LockOutTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "AcrossARestartAfterTwo" : "InOneRun");
                         });

TEST_F(AppLockTest, AFlagSetToZeroInTheFileWithAPinStoredStillLocks) {
    startLocked();
    runTask(app->container().read(appDatabaseProvider)->setConfig(QStringLiteral("applock.enabled"), QStringLiteral("0")));
    start();
    ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    EXPECT_FALSE(locations.contains(QStringLiteral("/"))) << locations.join(QStringLiteral(", ")).toStdString();

    enterWrongPin();
    EXPECT_EQ(location(), QStringLiteral("/lock")) << "any PIN would do if the flag decided";
    LockScreen *screen = current<LockScreen>();
    ASSERT_TRUE(waitUntil([&] { return screen->unlockButton()->isEnabled(); }));
    QTest::keyClicks(screen->pinField(), lockPin);
    QTest::keyClick(screen->pinField(), Qt::Key_Return);
    ASSERT_TRUE(reaches(QStringLiteral("/")));

    // Back from the background the lock is up before the window could draw the page.
    app->showMinimized();
    app->showNormal();
    EXPECT_EQ(location(), QStringLiteral("/lock"));
}

} // namespace
} // namespace app_testing
