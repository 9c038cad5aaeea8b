/*
 * Sets up each lock test over a real database file in a temporary folder, an in-memory secure
 * store, a scripted biometric check and a stopped clock, all put in place by overriding providers
 * in one container. FakeBiometricCheck answers both calls from its Behaviour field and counts
 * prompts, so tests can check whether a prompt happened at all. The helpers read the lock
 * controller, its service and its status from the container on each call. enableAndUnlock brings
 * the lock to the enabled and unlocked state most tests start from. advanceClock swaps the fixed
 * time so that later reads of now see the moved time.
 */
#pragma once

// The lock over a real database file and an in-memory secure store, with a biometric check the
// test controls. The login service behind the logout has no portal, so nothing leaves the machine.

#include "data/app_database.h"
#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "features/lock/app_lock_controller.h"
#include "features/lock/biometric_service.h"
#include "features/login/auth_controller.h"
#include "infrastructure/storage/in_memory_secure_storage.h"
#include "infrastructure/storage/secure_store.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "models/clock.h"
#include "observability/sentry_service_provider.h"
#include "platform/services/biometric_check.h"

#include "support/run_task.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace lock_testing {

using testing_support::runTask;

class FakeBiometricCheck final : public BiometricCheck {
public:
    // unavailable is the default, so a test that never sets behaviour sees no biometrics; throws
    // makes both calls throw instead of answering.
    enum class Behaviour { unavailable, passes, fails, throws };

    Behaviour behaviour = Behaviour::unavailable;
    // Counts every authenticate call, including one that throws, because the increment comes
    // before the throw check.
    int prompts = 0;

    QCoro::Task<bool> isAvailable() override {
        if (behaviour == Behaviour::throws)
            throw std::runtime_error("no biometric device");
        // Any behaviour other than unavailable and throws reports available, so fails still offers
        // the prompt and then refuses it.
        co_return behaviour != Behaviour::unavailable;
    }
    QCoro::Task<bool> authenticate(QString) override {
        ++prompts;
        if (behaviour == Behaviour::throws)
            throw std::runtime_error("prompt failed");
        co_return behaviour == Behaviour::passes;
    }
};

class LockFixture : public ::testing::Test {
protected:
    static inline const QString pin = QStringLiteral("4711");

    // The overrides are made in the constructor, so they are in place before any test or helper
    // reads a provider through the container.
    LockFixture() {
        container.overrideWith(appDatabaseProvider, database);
        container.overrideWith(secureStoreProvider, secureStore);
        container.overrideWith(biometricServiceProvider, std::make_shared<BiometricService>(biometrics));
        container.overrideWith(sentryServiceProvider, std::make_shared<SentryService>(SentryOptions{}));
    }

    std::shared_ptr<AppLockController> controller() { return container.read(appLockProvider.notifier()); }
    AppLockService &service() { return *controller()->service(); }
    AppLockStatus status() { return container.read(appLockProvider); }

    // The lock on with the PIN, evaluated (so locked), then unlocked.
    void enableAndUnlock(const QString &delayMinutes = QStringLiteral("0")) {
        // The PIN is stored before the lock is switched on, and the delay is written before
        // evaluate so that the evaluation reads it.
        runTask(service().setPin(pin));
        runTask(service().setEnabled(true));
        runTask(database->setConfig(QStringLiteral("applock.delayminutes"), delayMinutes));
        runTask(controller()->evaluate());
        ASSERT_EQ(status(), AppLockStatus::locked);
        // ASSERT in a void helper only returns from the helper, so the calling test goes on
        // running after a failure here.
        ASSERT_TRUE(runTask(controller()->tryUnlock(pin)));
    }

    // Moves the fixed "now" on, past any wait after a wrong PIN.
    void advanceClock(qint64 seconds = AppLockService::maxRetryDelay.count()) {
        clockNow = clockNow.addSecs(seconds);
        // reset comes before emplace so the old Clock::Fixed is destroyed before the new one is
        // made, and two never exist at once.
        fixedNow.reset();
        fixedNow.emplace(clockNow);
    }

    QString config(const char *key) {
        // A missing key reads as the marker "<absent>", so tests can tell a key that was never
        // written from one holding an empty value.
        return runTask(database->getConfig(QString::fromLatin1(key))).value_or(QStringLiteral("<absent>"));
    }

    // Members are built in declaration order, so folder exists before database builds its file
    // path from it.
    testing_support::TempFolder folder;
    std::shared_ptr<AppDatabase> database =
        std::make_shared<AppDatabase>(folder.filePath(QString::fromLatin1(AppDatabase::fileName)));
    std::shared_ptr<SecureStore> secureStore =
        std::make_shared<SecureStore>(std::make_shared<InMemorySecureStorage>());
    std::shared_ptr<FakeBiometricCheck> biometrics = std::make_shared<FakeBiometricCheck>();
    ProviderContainer container;
    // The lock's times stand still unless a test moves them.
    QDateTime clockNow = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
    // Fixes the clock at clockNow as soon as the fixture is built, before the constructor body
    // runs.
    std::optional<Clock::Fixed> fixedNow{std::in_place, clockNow};
};

} // namespace lock_testing
