/*
 * Tests the app lock through LockFixture, which provides a database, a secure store, a fixed clock
 * and a fake biometric check. AppLockController decides the lock state: evaluate reads the
 * settings, markLeft and lockIfDelayPassed handle leaving and returning, and it also unlocks by
 * PIN or biometrics and abandons after too many failures. AppLockService holds the delay, the
 * retry wait and the failure count. Shown here: a PIN in the secure store, not the config table,
 * decides whether the app starts locked; any setting that cannot be read counts as locked; wrong
 * PINs bring a doubling wait; and lock-out forgets the PIN and the saved login.
 */
#include "features/lock/lock_fixture.h"

#include "models/clock.h"

#include <QFile>

#include <stdexcept>

using namespace lock_testing;

namespace {

const QDateTime leftAt(QDate(2026, 3, 29), QTime(1, 58));

// storedDelay is the raw config text; effectiveDelay is what lockDelayMinutes makes of it; locks
// is the expected state after secondsAway.
struct DelayCase {
    const char *name;
    const char *storedDelay;
    int effectiveDelay;
    int secondsAway;
    bool locks;
};

class LockDelayTest : public LockFixture, public testing::WithParamInterface<DelayCase> {};

// The moment of leaving lies just before the switch to summer time: minutes are counted on the
// clock, not on the wall.
TEST_P(LockDelayTest, LocksOnReturnOnlyOnceTheDelayHasPassed) {
    const DelayCase &c = GetParam();
    enableAndUnlock(QString::fromLatin1(c.storedDelay));
    // "2" and "x" both read back as 0, while 0, 3 and 5 pass through unchanged.
    EXPECT_EQ(runTask(service().lockDelayMinutes()), c.effectiveDelay);
    {
        Clock::Fixed now(leftAt);
        controller()->markLeft();
    }
    Clock::Fixed now(leftAt.addSecs(c.secondsAway));
    controller()->lockIfDelayPassed();
    EXPECT_EQ(status(), c.locks ? AppLockStatus::locked : AppLockStatus::unlocked);
    // The departure is cleared whether or not the app locked, so a second return does not act on
    // the same one.
    EXPECT_FALSE(controller()->leftAt().has_value());
}

// The boundaries: with delay 3, 120 s stays unlocked and 180 s locks; with delay 5, 299 s is one
// second short.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockDelayTest,
    testing::Values(DelayCase{"ZeroLocksAtOnce", "0", 0, 0, true},
                    DelayCase{"ThreeNotAfterTwoMinutes", "3", 3, 120, false},
                    DelayCase{"ThreeAfterThreeMinutes", "3", 3, 180, true},
                    DelayCase{"FiveNotOneSecondEarly", "5", 5, 299, false},
                    DelayCase{"StoredTwoReadsAsZero", "2", 0, 0, true},
                    DelayCase{"NotANumberReadsAsZero", "x", 0, 0, true}),
    [](const testing::TestParamInfo<DelayCase> &info) { return std::string(info.param.name); });

TEST_F(LockFixture, ReturningWithoutLeavingOrWithTheLockOffChangesNothing) {
    enableAndUnlock();
    // No markLeft came before, so there is nothing to measure and the app stays unlocked.
    controller()->lockIfDelayPassed();
    EXPECT_EQ(status(), AppLockStatus::unlocked);

    // With the lock off, even a real departure and return leave it unlocked.
    runTask(service().setEnabled(false));
    controller()->markLeft();
    controller()->lockIfDelayPassed();
    EXPECT_EQ(status(), AppLockStatus::unlocked);
}

TEST_F(LockFixture, StartsLockedWheneverAPinIsStoredWhateverTheTableSays) {
    // Neither enabled nor a PIN: unlocked. Enabled without a PIN is still unlocked; only a stored
    // PIN locks.
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::unlocked);
    runTask(service().setEnabled(true));
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::unlocked) << "enabled without a PIN";
    runTask(service().setPin(pin));
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::locked);

    // The flag edited in the file neither unlocks nor lets any PIN in.
    runTask(database->setConfig(QStringLiteral("applock.enabled"), QStringLiteral("0")));
    // The table now says off, yet the stored PIN keeps the app locked.
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::locked);
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("0000"))));
    // Lets the wait after the wrong try pass, so the right PIN is actually checked.
    advanceClock();
    EXPECT_TRUE(runTask(controller()->tryUnlock(pin)));
    // Returning locks again, despite the table flag.
    controller()->markLeft();
    controller()->lockIfDelayPassed();
    EXPECT_EQ(status(), AppLockStatus::locked);
}

TEST_F(LockFixture, SwitchingTheLockOffDeletesThePin) {
    enableAndUnlock();
    runTask(service().setEnabled(false));
    // Turning the lock off removes the PIN from the secure store, so the next evaluate finds
    // nothing to lock.
    EXPECT_EQ(runTask(secureStore->readLockPin()), std::nullopt);
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::unlocked);
}

// A secure store whose reads fail, as when the keyring prompt is cancelled.
class RefusingSecureStorage final : public SecureStorage {
public:
    QCoro::Task<std::optional<QString>> read(QString) override {
        throw std::runtime_error("keyring prompt cancelled");
    }
    QCoro::Task<> write(QString, QString) override { co_return; }
    QCoro::Task<> remove(QString) override { co_return; }
};

class UnreadableLockTest : public LockFixture {
protected:
    UnreadableLockTest() {
        // Replaces the fixture's store with one over the refusing storage, in the provider as
        // well, so the controller reads through it.
        secureStore = std::make_shared<SecureStore>(storage);
        container.overrideWith(secureStoreProvider, secureStore);
    }
    std::shared_ptr<RefusingSecureStorage> storage = std::make_shared<RefusingSecureStorage>();
};

TEST_F(UnreadableLockTest, ASettingThatCannotBeReadCountsAsLocked) {
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::locked) << "no PIN could be read";
}

TEST_F(LockFixture, AnUnreadableDatabaseCountsAsLocked) {
    // The database path lies inside "not-a-folder", which is created below as a plain file.
    const std::shared_ptr<AppDatabase> broken = std::make_shared<AppDatabase>(
        folder.filePath(QStringLiteral("not-a-folder/") + QString::fromLatin1(AppDatabase::fileName)));
    {
        // A file where the folder should be makes the database impossible to open.
        QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // A separate container, so the fixture's working database cannot answer instead.
    ProviderContainer other;
    other.overrideWith(appDatabaseProvider, broken);
    other.overrideWith(secureStoreProvider, secureStore);
    runTask(other.read(appLockProvider.notifier())->evaluate());
    EXPECT_EQ(other.read(appLockProvider), AppLockStatus::locked);
}

TEST_F(LockFixture, ReturningDecidesFromTheKnownSettingsBeforeReadingAnything) {
    enableAndUnlock();
    controller()->markLeft();
    // Synchronous: the cover is up before the window draws its first frame.
    controller()->lockIfDelayPassed();
    EXPECT_EQ(status(), AppLockStatus::locked);

    // Never evaluated: nothing is known, so returning locks.
    ProviderContainer fresh;
    fresh.overrideWith(appDatabaseProvider, database);
    fresh.overrideWith(secureStoreProvider, secureStore);
    // Built directly and never evaluated, so it knows no settings at all.
    const auto unevaluated = std::make_shared<AppLockController>(fresh.read(appLockServiceProvider), nullptr, nullptr);
    unevaluated->markLeft();
    unevaluated->lockIfDelayPassed();
    EXPECT_EQ(unevaluated->state(), AppLockStatus::locked);
}

struct RetryDelayCase {
    int failures;
    int seconds;
};

class RetryDelayTest : public testing::TestWithParam<RetryDelayCase> {};

// The wait is 2^(n-1) seconds, capped at 30: 1 gives 1, 3 gives 4, 5 gives 16, and 6 would give 32
// but gives 30; with no failures there is no wait.
TEST_P(RetryDelayTest, DoublesFromOneSecondUpToHalfAMinute) {
    EXPECT_EQ(AppLockService::retryDelayAfter(GetParam().failures).count(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, RetryDelayTest,
                         testing::Values(RetryDelayCase{0, 0}, RetryDelayCase{1, 1}, RetryDelayCase{2, 2},
                                         RetryDelayCase{3, 4}, RetryDelayCase{5, 16}, RetryDelayCase{6, 30},
                                         RetryDelayCase{7, 30}, RetryDelayCase{1000, 30}),
                         [](const testing::TestParamInfo<RetryDelayCase> &info) {
                             // Case names such as "After3" are built from the failure count.
                             return "After" + std::to_string(info.param.failures);
                         });

TEST_F(LockFixture, DuringTheWaitNoPinIsCheckedNotEvenTheRightOne) {
    enableAndUnlock();
    runTask(controller()->evaluate());
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("0000"))));
    // One failure: the next try is allowed one second later.
    EXPECT_EQ(service().nextTryAt(), clockNow.addSecs(1));
    EXPECT_FALSE(runTask(controller()->tryUnlock(pin)));
    // A try during the wait is turned down without a check and is not counted.
    EXPECT_EQ(service().failedAttempts(), 1) << "a refused try does not count";

    advanceClock(1);
    // The second failure doubles the wait to two seconds.
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("0000"))));
    EXPECT_EQ(service().nextTryAt(), clockNow.addSecs(2));
    // One second into the two, the service still waits; after the second, the right PIN passes and
    // the wait is cleared.
    advanceClock(1);
    EXPECT_TRUE(service().isWaiting());
    advanceClock(1);
    EXPECT_TRUE(runTask(controller()->tryUnlock(pin)));
    EXPECT_EQ(service().nextTryAt(), std::nullopt);
}

TEST_F(LockFixture, TheCountOfWrongPinsSurvivesARestartInTheSecureStore) {
    enableAndUnlock();
    runTask(controller()->evaluate());
    runTask(controller()->tryUnlock(QStringLiteral("0000")));
    advanceClock();
    runTask(controller()->tryUnlock(QStringLiteral("0000")));
    advanceClock();
    // Not in the table, where it could be edited.
    EXPECT_EQ(config("applock.failures"), QStringLiteral("<absent>"));

    // A restart is a new container over the same database and secure store.
    ProviderContainer restarted;
    restarted.overrideWith(appDatabaseProvider, database);
    restarted.overrideWith(secureStoreProvider, secureStore);
    const auto controller = restarted.read(appLockProvider.notifier());
    runTask(controller->evaluate());
    EXPECT_EQ(controller->service()->failedAttempts(), 2);
    // After two failures the wait restarts with the app, so restarting does not skip it.
    EXPECT_TRUE(controller->service()->isWaiting()) << "the wait starts again with the app";
    advanceClock();
    // Here the third wrong PIN in a row ends in lock-out, which deletes the PIN and resets the
    // count to 0.
    EXPECT_FALSE(runTask(controller->tryUnlock(QStringLiteral("0000"))));
    EXPECT_TRUE(controller->service()->lockedOut());
    EXPECT_EQ(runTask(secureStore->readLockPin()), std::nullopt);
    EXPECT_EQ(runTask(secureStore->readLockFailures()), 0);
}

TEST_F(LockFixture, AbandoningAfterTheLockOutForgetsTheCredentialsAndLogsOutBeforeUnlocking) {
    enableAndUnlock();
    const std::shared_ptr<AppSession> session = container.read(appSessionProvider);
    session->token = QStringLiteral("session-token");
    session->saveCredentials = true;
    session->password = QStringLiteral("kept-password");
    runTask(secureStore->writePassword(session->password));
    runTask(database->setConfig(QStringLiteral("login.savecredentials"), QStringLiteral("1")));
    runTask(controller()->evaluate());
    std::optional<AppLockStatus> lockWhenLoggedOut;
    // Records the lock state at the first logged-out state, to show the logout happens while the
    // app is still locked.
    const ProviderSubscription watching = container.listen(authControllerProvider, [&](const AuthState &state) {
        if (state.status == AuthStatus::loggedOut && !lockWhenLoggedOut)
            lockWhenLoggedOut = status();
    });

    // After abandoning, the app is unlocked, the lock is off, the saved password is deleted, the
    // config says no saved login, and the session has no token, password or saved-credentials
    // flag.
    runTask(controller()->abandonAfterMaxFails());
    EXPECT_EQ(lockWhenLoggedOut, AppLockStatus::locked) << "the pages of the session never show";
    EXPECT_EQ(status(), AppLockStatus::unlocked);
    EXPECT_EQ(config("applock.enabled"), QStringLiteral("0"));
    EXPECT_EQ(config("login.savecredentials"), QStringLiteral("0"));
    EXPECT_EQ(runTask(secureStore->readPassword()), std::nullopt);
    EXPECT_TRUE(session->token.isEmpty());
    EXPECT_TRUE(session->password.isEmpty());
    EXPECT_FALSE(session->saveCredentials);
    EXPECT_EQ(container.read(authControllerProvider).status, AuthStatus::loggedOut);
}

// enabledInSettings is the biometric switch in the settings; available and unlocks are the
// expected results of the two controller calls.
struct BiometricCase {
    const char *name;
    FakeBiometricCheck::Behaviour behaviour;
    bool enabledInSettings;
    bool available;
    bool unlocks;
};

class BiometricUnlockTest : public LockFixture, public testing::WithParamInterface<BiometricCase> {};

TEST_P(BiometricUnlockTest, PromptsOnlyWhenEnabledAndAvailable) {
    const BiometricCase &c = GetParam();
    // Set before anything asks the fake, so every check in the case sees this behaviour.
    biometrics->behaviour = c.behaviour;
    enableAndUnlock();
    runTask(service().setBiometricEnabled(c.enabledInSettings));
    runTask(controller()->evaluate());
    EXPECT_EQ(runTask(controller()->biometricAvailable()), c.available);
    EXPECT_EQ(runTask(controller()->tryBiometricUnlock(QStringLiteral("reason"))), c.unlocks);
    EXPECT_EQ(status(), c.unlocks ? AppLockStatus::unlocked : AppLockStatus::locked);
    // When biometrics is off or unavailable, the fake must never have been prompted.
    if (!c.available) {
        EXPECT_EQ(biometrics->prompts, 0);
    }
}

// A fake that throws counts as no device at all, not as a failed check.
INSTANTIATE_TEST_SUITE_P(
    Cases, BiometricUnlockTest,
    testing::Values(BiometricCase{"Passes", FakeBiometricCheck::Behaviour::passes, true, true, true},
                    BiometricCase{"Fails", FakeBiometricCheck::Behaviour::fails, true, true, false},
                    BiometricCase{"OffInTheSettings", FakeBiometricCheck::Behaviour::passes, false, false, false},
                    BiometricCase{"NoDevice", FakeBiometricCheck::Behaviour::unavailable, true, false, false},
                    BiometricCase{"PlatformErrorCountsAsUnavailable", FakeBiometricCheck::Behaviour::throws, true,
                                  false, false}),
    [](const testing::TestParamInfo<BiometricCase> &info) { return std::string(info.param.name); });

} // namespace
