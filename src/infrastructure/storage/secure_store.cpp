/*
 * Maps each named secret to a fixed key and passes reads, writes and removals on to the held
 * SecureStorage. Secret reads go through readRemembering, which awaits the storage and records any
 * value it finds in the known secrets. Secret writes record the value before handing it to
 * storage, so the value is registered even when the write then fails. The lock-failure count
 * bypasses the known secrets and is kept as decimal text, with a missing entry standing for zero.
 */
#include "infrastructure/storage/secure_store.h"

namespace {

// A free coroutine that takes its arguments by value, so its frame holds its own shared pointers
// and key across the suspension and does not depend on the SecureStore that started it.
QCoro::Task<std::optional<QString>> readRemembering(std::shared_ptr<SecureStorage> storage,
                                                    std::shared_ptr<KnownSecrets> knownSecrets, QString key) {
    QCoro::Task<std::optional<QString>> reading = storage->read(key);
    std::optional<QString> secret = co_await reading;
    // Only a found value is remembered; an absent key adds nothing.
    if (secret)
        knownSecrets->remember(*secret);
    co_return secret;
}

} // namespace

SecureStore::SecureStore(std::shared_ptr<SecureStorage> storage, std::shared_ptr<KnownSecrets> knownSecrets)
    : m_storage(std::move(storage)), m_knownSecrets(knownSecrets ? std::move(knownSecrets) : runSecrets()) {}

QCoro::Task<std::optional<QString>> SecureStore::read(const char *key) {
    // Keys are Latin-1 constants such as tokenKey; converting here lets the accessors pass plain
    // const char* keys.
    return readRemembering(m_storage, m_knownSecrets, QString::fromLatin1(key));
}

QCoro::Task<> SecureStore::write(const char *key, QString secret) {
    m_knownSecrets->remember(secret);
    return m_storage->write(QString::fromLatin1(key), std::move(secret));
}

QCoro::Task<std::optional<QString>> SecureStore::readToken() { return read(tokenKey); }
QCoro::Task<> SecureStore::writeToken(QString token) { return write(tokenKey, std::move(token)); }
// Deletion only touches the storage; a value remembered earlier stays in the known secrets.
QCoro::Task<> SecureStore::deleteToken() { return m_storage->remove(QString::fromLatin1(tokenKey)); }

QCoro::Task<std::optional<QString>> SecureStore::readPassword() { return read(passwordKey); }
QCoro::Task<> SecureStore::writePassword(QString password) { return write(passwordKey, std::move(password)); }
QCoro::Task<> SecureStore::deletePassword() { return m_storage->remove(QString::fromLatin1(passwordKey)); }

QCoro::Task<std::optional<QString>> SecureStore::readLockPin() { return read(lockPinKey); }
QCoro::Task<> SecureStore::writeLockPin(QString pin) { return write(lockPinKey, std::move(pin)); }
QCoro::Task<> SecureStore::deleteLockPin() { return m_storage->remove(QString::fromLatin1(lockPinKey)); }

QCoro::Task<int> SecureStore::readLockFailures() {
    // Read straight from storage rather than through read(), so a failure count is never
    // remembered as a secret.
    const std::optional<QString> stored = co_await m_storage->read(QString::fromLatin1(lockFailuresKey));
    bool isNumber = false;
    // A missing entry becomes an empty string, whose toInt fails; "3" gives 3, while "-2" or "abc"
    // give 0.
    const int count = stored.value_or(QString()).toInt(&isNumber);
    co_return isNumber && count > 0 ? count : 0;
}
QCoro::Task<> SecureStore::writeLockFailures(int count) {
    // Zero and negatives remove the entry rather than storing "0", so a reset leaves no key
    // behind.
    if (count <= 0)
        return m_storage->remove(QString::fromLatin1(lockFailuresKey));
    return m_storage->write(QString::fromLatin1(lockFailuresKey), QString::number(count));
}
