#include "infrastructure/storage/secure_store.h"

SecureStore::SecureStore(std::shared_ptr<SecureStorage> storage) : m_storage(std::move(storage)) {}

QCoro::Task<std::optional<QString>> SecureStore::readToken() {
    return m_storage->read(QString::fromLatin1(tokenKey));
}
QCoro::Task<> SecureStore::writeToken(QString token) {
    return m_storage->write(QString::fromLatin1(tokenKey), std::move(token));
}
QCoro::Task<> SecureStore::deleteToken() { return m_storage->remove(QString::fromLatin1(tokenKey)); }

QCoro::Task<std::optional<QString>> SecureStore::readPassword() {
    return m_storage->read(QString::fromLatin1(passwordKey));
}
QCoro::Task<> SecureStore::writePassword(QString password) {
    return m_storage->write(QString::fromLatin1(passwordKey), std::move(password));
}
QCoro::Task<> SecureStore::deletePassword() { return m_storage->remove(QString::fromLatin1(passwordKey)); }

QCoro::Task<std::optional<QString>> SecureStore::readLockPin() {
    return m_storage->read(QString::fromLatin1(lockPinKey));
}
QCoro::Task<> SecureStore::writeLockPin(QString pin) {
    return m_storage->write(QString::fromLatin1(lockPinKey), std::move(pin));
}
QCoro::Task<> SecureStore::deleteLockPin() { return m_storage->remove(QString::fromLatin1(lockPinKey)); }

QCoro::Task<int> SecureStore::readLockFailures() {
    const std::optional<QString> stored = co_await m_storage->read(QString::fromLatin1(lockFailuresKey));
    bool isNumber = false;
    const int count = stored.value_or(QString()).toInt(&isNumber);
    co_return isNumber && count > 0 ? count : 0;
}
QCoro::Task<> SecureStore::writeLockFailures(int count) {
    if (count <= 0)
        return m_storage->remove(QString::fromLatin1(lockFailuresKey));
    return m_storage->write(QString::fromLatin1(lockFailuresKey), QString::number(count));
}
