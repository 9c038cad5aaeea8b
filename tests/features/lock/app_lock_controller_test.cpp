#include "features/lock/lock_fixture.h"

#include "models/clock.h"

using namespace lock_testing;

namespace {

const QDateTime leftAt(QDate(2026, 3, 29), QTime(1, 58));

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
    EXPECT_EQ(runTask(service().lockDelayMinutes()), c.effectiveDelay);
    {
        Clock::Fixed now(leftAt);
        controller()->markLeft();
    }
    Clock::Fixed now(leftAt.addSecs(c.secondsAway));
    runTask(controller()->lockIfDelayPassed());
    EXPECT_EQ(status(), c.locks ? AppLockStatus::locked : AppLockStatus::unlocked);
    EXPECT_FALSE(controller()->leftAt().has_value());
}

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
    runTask(controller()->lockIfDelayPassed());
    EXPECT_EQ(status(), AppLockStatus::unlocked);

    runTask(service().setEnabled(false));
    controller()->markLeft();
    runTask(controller()->lockIfDelayPassed());
    EXPECT_EQ(status(), AppLockStatus::unlocked);
}

TEST_F(LockFixture, StartsLockedOnlyWithTheLockOnAndAPinStored) {
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::unlocked);
    runTask(service().setEnabled(true));
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::unlocked) << "enabled without a PIN";
    runTask(service().setPin(pin));
    runTask(controller()->evaluate());
    EXPECT_EQ(status(), AppLockStatus::locked);
}

TEST_F(LockFixture, TheRightPinAfterTwoWrongOnesUnlocksAndStartsTheCountAgain) {
    enableAndUnlock();
    runTask(controller()->evaluate());
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("0000"))));
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("1111"))));
    EXPECT_EQ(status(), AppLockStatus::locked);
    EXPECT_TRUE(runTask(controller()->tryUnlock(pin)));
    EXPECT_EQ(status(), AppLockStatus::unlocked);
    EXPECT_EQ(service().failedAttempts(), 0);

    runTask(controller()->evaluate());
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("0000"))));
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("0000"))));
    EXPECT_FALSE(service().lockedOut());
    EXPECT_EQ(runTask(secureStore->readLockPin()), pin);
}

TEST_F(LockFixture, TheThirdWrongPinWipesPinAndTokenAndOnlyThatAttemptSignalsTheLockOut) {
    enableAndUnlock();
    runTask(secureStore->writeToken(QStringLiteral("session-token")));
    runTask(controller()->evaluate());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("9999"))));
        EXPECT_FALSE(service().lockedOut()) << "attempt " << attempt;
    }
    EXPECT_FALSE(runTask(controller()->tryUnlock(QStringLiteral("9999"))));
    EXPECT_TRUE(service().lockedOut());
    EXPECT_EQ(service().failedAttempts(), 0);
    EXPECT_EQ(runTask(secureStore->readLockPin()), std::nullopt);
    EXPECT_EQ(runTask(secureStore->readToken()), std::nullopt);

    EXPECT_FALSE(runTask(controller()->tryUnlock(pin))) << "no PIN is left to match";
    EXPECT_FALSE(service().lockedOut());
}

TEST_F(LockFixture, AbandoningAfterTheLockOutDisablesTheLockUnlocksAndLogsOut) {
    enableAndUnlock();
    const std::shared_ptr<AppSession> session = container.read(appSessionProvider);
    session->token = QStringLiteral("session-token");
    runTask(controller()->evaluate());
    runTask(controller()->abandonAfterMaxFails());
    EXPECT_EQ(status(), AppLockStatus::unlocked);
    EXPECT_EQ(config("applock.enabled"), QStringLiteral("0"));
    EXPECT_TRUE(session->token.isEmpty());
    EXPECT_EQ(container.read(authControllerProvider).status, AuthStatus::loggedOut);
}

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
    biometrics->behaviour = c.behaviour;
    enableAndUnlock();
    runTask(service().setBiometricEnabled(c.enabledInSettings));
    runTask(controller()->evaluate());
    EXPECT_EQ(runTask(controller()->biometricAvailable()), c.available);
    EXPECT_EQ(runTask(controller()->tryBiometricUnlock(QStringLiteral("reason"))), c.unlocks);
    EXPECT_EQ(status(), c.unlocks ? AppLockStatus::unlocked : AppLockStatus::locked);
    if (!c.available) {
        EXPECT_EQ(biometrics->prompts, 0);
    }
}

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
