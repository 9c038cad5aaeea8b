#include "features/lock/app_lock_service.h"

#include "data/storage_providers.h"
#include "infrastructure/storage/secure_store_provider.h"

namespace {

const QString enabledKey = QStringLiteral("applock.enabled");
const QString biometricKey = QStringLiteral("applock.biometric");
const QString delayKey = QStringLiteral("applock.delayminutes");

QString flagText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

AppLockService::AppLockService(std::shared_ptr<AppDatabase> database, std::shared_ptr<SecureStore> secureStore)
    : m_database(std::move(database)), m_secureStore(std::move(secureStore)) {}

QCoro::Task<bool> AppLockService::flag(QString key) const {
    const std::optional<QString> value = co_await m_database->getConfig(key);
    co_return value == QStringLiteral("1");
}

QCoro::Task<bool> AppLockService::isEnabled() const {
    return flag(enabledKey);
}

QCoro::Task<bool> AppLockService::isBiometricEnabled() const {
    return flag(biometricKey);
}

QCoro::Task<int> AppLockService::lockDelayMinutes() const {
    const std::optional<QString> value = co_await m_database->getConfig(delayKey);
    bool isNumber = false;
    const int minutes = value.value_or(QString()).toInt(&isNumber);
    co_return isNumber && (minutes == 0 || minutes == 1 || minutes == 3 || minutes == 5) ? minutes : 0;
}

QCoro::Task<bool> AppLockService::hasPin() const {
    const std::optional<QString> pin = co_await m_secureStore->readLockPin();
    co_return pin && !pin->isEmpty();
}

QCoro::Task<> AppLockService::setEnabled(bool enabled) {
    return m_database->setConfig(enabledKey, flagText(enabled));
}

QCoro::Task<> AppLockService::setBiometricEnabled(bool enabled) {
    return m_database->setConfig(biometricKey, flagText(enabled));
}

QCoro::Task<> AppLockService::setLockDelayMinutes(int minutes) {
    return m_database->setConfig(delayKey, QString::number(minutes));
}

QCoro::Task<> AppLockService::setPin(QString pin) {
    return m_secureStore->writeLockPin(std::move(pin));
}

QCoro::Task<bool> AppLockService::unlock(QString pin) {
    m_lockedOut = false;
    if (!co_await isEnabled())
        co_return true;
    const std::optional<QString> stored = co_await m_secureStore->readLockPin();
    if (!stored || stored->isEmpty())
        co_return false;
    if (pin == *stored) {
        m_failedAttempts = 0;
        co_return true;
    }
    // At or beyond the limit: a wipe that failed half-way is repeated by the next wrong PIN.
    if (++m_failedAttempts >= maxFailedAttempts) {
        co_await m_secureStore->deleteLockPin();
        co_await m_secureStore->deleteToken();
        m_lockedOut = true;
        m_failedAttempts = 0;
    }
    co_return false;
}

const Provider<std::shared_ptr<AppLockService>> appLockServiceProvider{"appLockServiceProvider", [](Ref &ref) {
    return std::make_shared<AppLockService>(ref.read(appDatabaseProvider), ref.read(secureStoreProvider));
}};
