/*
 * Keeps the lock flag, biometric flag and delay in the database's config table and the PIN and
 * wrong-PIN count in the secure store, mirroring each value it reads or writes into m_known so the
 * controller can decide without waiting. Setters clear the mirrored value before writing and set
 * it after, so a write that throws leaves it unknown, which the return check treats as locking at
 * once. unlock checks the wait, the enabled state and the stored PIN; countFailure persists each
 * wrong PIN, starts the next wait and wipes PIN, token and count at the limit.
 */
#include "features/lock/app_lock_service.h"

#include "data/storage_providers.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "models/clock.h"

#include <algorithm>

namespace {

const QString lockEnabledKey = QStringLiteral("applock.enabled");
const QString lockBiometricKey = QStringLiteral("applock.biometric");
const QString lockDelayKey = QStringLiteral("applock.delayminutes");

// flag() reads only "1" as true, so a missing or other value is false.
QString lockFlagText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Example: a stored 2 or -1 becomes 0, which locks on every return.
int lockValidDelay(int minutes) {
    return minutes == 0 || minutes == 1 || minutes == 3 || minutes == 5 ? minutes : 0;
}

} // namespace

AppLockService::AppLockService(std::shared_ptr<AppDatabase> database, std::shared_ptr<SecureStore> secureStore)
    : m_database(std::move(database)), m_secureStore(std::move(secureStore)) {}

QCoro::Task<bool> AppLockService::flag(QString key) const {
    const std::optional<QString> value = co_await m_database->getConfig(key);
    co_return value == QStringLiteral("1");
}

QCoro::Task<bool> AppLockService::isEnabled() {
    // Cached before the PIN read, so knownSettings keeps the flag even when that read throws.
    const bool flagOn = co_await flag(lockEnabledKey);
    m_known.flagOn = flagOn;
    const bool pinStored = co_await hasPin();
    co_return flagOn || pinStored;
}

QCoro::Task<bool> AppLockService::isBiometricEnabled() const {
    return flag(lockBiometricKey);
}

QCoro::Task<int> AppLockService::lockDelayMinutes() {
    const std::optional<QString> value = co_await m_database->getConfig(lockDelayKey);
    bool isNumber = false;
    // A missing entry becomes an empty string, which fails toInt and yields 0.
    const int minutes = value.value_or(QString()).toInt(&isNumber);
    m_known.delayMinutes = isNumber ? lockValidDelay(minutes) : 0;
    co_return *m_known.delayMinutes;
}

QCoro::Task<bool> AppLockService::hasPin() {
    const std::optional<QString> pin = co_await m_secureStore->readLockPin();
    // A stored empty string counts as no PIN.
    m_known.pinStored = pin && !pin->isEmpty();
    co_return *m_known.pinStored;
}

QCoro::Task<> AppLockService::setEnabled(bool enabled) {
    // Until both are written the lock counts as on.
    m_known.flagOn.reset();
    co_await m_database->setConfig(lockEnabledKey, lockFlagText(enabled));
    m_known.flagOn = enabled;
    if (enabled)
        co_return;
    // If the delete throws, the PIN state stays unknown and the next return locks at once.
    m_known.pinStored.reset();
    co_await m_secureStore->deleteLockPin();
    m_known.pinStored = false;
}

QCoro::Task<> AppLockService::setBiometricEnabled(bool enabled) {
    return m_database->setConfig(lockBiometricKey, lockFlagText(enabled));
}

QCoro::Task<> AppLockService::setLockDelayMinutes(int minutes) {
    m_known.delayMinutes.reset();
    // The value is written as given; lockValidDelay applies to the cached copy here and to later
    // reads.
    co_await m_database->setConfig(lockDelayKey, QString::number(minutes));
    m_known.delayMinutes = lockValidDelay(minutes);
}

QCoro::Task<> AppLockService::setPin(QString pin) {
    const bool stored = !pin.isEmpty();
    co_await m_secureStore->writeLockPin(std::move(pin));
    // Writing an empty PIN records that none is stored.
    m_known.pinStored = stored;
}

std::chrono::seconds AppLockService::retryDelayAfter(int failures) {
    if (failures <= 0)
        return std::chrono::seconds(0);
    // Past the cap the doubling stops before it could overflow.
    const int doublings = std::min(failures - 1, 8);
    // Example: 1 failure waits 1 s, 2 wait 2 s, 3 wait 4 s, 6 would wait 32 s and are capped to 30
    // s.
    return std::min(std::chrono::seconds(1 << doublings), maxRetryDelay);
}

bool AppLockService::isWaiting() const {
    return m_nextTryAt && Clock::now() < *m_nextTryAt;
}

QCoro::Task<> AppLockService::restoreFailures() {
    m_failedAttempts = co_await m_secureStore->readLockFailures();
    // A wait already running is kept; otherwise a restored count starts a fresh wait from now,
    // e.g. 2 stored failures wait 2 s.
    if (m_failedAttempts > 0 && !m_nextTryAt)
        m_nextTryAt = Clock::now().addSecs(retryDelayAfter(m_failedAttempts).count());
}

QCoro::Task<KnownLockSettings> AppLockService::readSettings() {
    // Each call fills its part of m_known; the first that throws skips the rest and is the throw
    // readSettings passes on.
    co_await isEnabled();
    co_await lockDelayMinutes();
    co_await restoreFailures();
    co_return m_known;
}

QCoro::Task<bool> AppLockService::unlock(QString pin) {
    // Cleared first so lockedOut() describes only this attempt.
    m_lockedOut = false;
    if (isWaiting())
        co_return false;
    if (!co_await isEnabled())
        co_return true;
    const std::optional<QString> stored = co_await m_secureStore->readLockPin();
    // Flag on but no PIN stored: nothing can match, and no failure is counted.
    if (!stored || stored->isEmpty())
        co_return false;
    if (pin == *stored) {
        co_await m_secureStore->writeLockFailures(0);
        m_failedAttempts = 0;
        m_nextTryAt.reset();
        co_return true;
    }
    co_await countFailure();
    co_return false;
}

QCoro::Task<> AppLockService::countFailure() {
    // The stored count, not the one in memory: another run of the app may have added to it.
    const int failures = co_await m_secureStore->readLockFailures() + 1;
    co_await m_secureStore->writeLockFailures(failures);
    m_failedAttempts = failures;
    // The wait starts even on the wiping attempt and is cleared again below.
    m_nextTryAt = Clock::now().addSecs(retryDelayAfter(failures).count());
    if (failures < maxFailedAttempts)
        co_return;
    // At or beyond the limit: a wipe that failed half-way is repeated by the next wrong PIN.
    co_await m_secureStore->deleteLockPin();
    m_known.pinStored = false;
    co_await m_secureStore->deleteToken();
    co_await m_secureStore->writeLockFailures(0);
    // Set only after all three writes succeeded; a write that throws leaves it false and
    // propagates from unlock().
    m_lockedOut = true;
    m_failedAttempts = 0;
    m_nextTryAt.reset();
}

const Provider<std::shared_ptr<AppLockService>> appLockServiceProvider{"appLockServiceProvider", [](Ref &ref) {
    return std::make_shared<AppLockService>(ref.read(appDatabaseProvider), ref.read(secureStoreProvider));
}};
