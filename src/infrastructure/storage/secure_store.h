#pragma once

// The only place where the app keeps secrets: the session token, the login password (when the
// user chose to keep it) and the app-lock PIN, each under its own key of the platform's store;
// with the PIN the count of wrong PINs in a row, so that editing the app's files cannot reset it.
// Every secret written or read is remembered in the known secrets, so that the error reporter
// can remove it from reports.

#include "platform/known_secrets.h"
#include "platform/services/secure_storage.h"

#include <QString>

#include <memory>

class SecureStore {
public:
    static constexpr const char *tokenKey = "login.token";
    static constexpr const char *passwordKey = "login.password";
    static constexpr const char *lockPinKey = "applock.pin";
    static constexpr const char *lockFailuresKey = "applock.failures";

    // The most a value may take, in UTF-8 bytes: the Windows Credential Manager's limit, the
    // smallest of the stores, so that a session that works on one platform works on all.
    static constexpr qsizetype maxValueBytes = 2560;
    static bool fits(const QString &value) { return value.toUtf8().size() <= maxValueBytes; }

    explicit SecureStore(std::shared_ptr<SecureStorage> storage,
                         std::shared_ptr<KnownSecrets> knownSecrets = runSecrets());

    QCoro::Task<std::optional<QString>> readToken();
    QCoro::Task<> writeToken(QString token);
    QCoro::Task<> deleteToken();

    QCoro::Task<std::optional<QString>> readPassword();
    QCoro::Task<> writePassword(QString password);
    QCoro::Task<> deletePassword();

    QCoro::Task<std::optional<QString>> readLockPin();
    QCoro::Task<> writeLockPin(QString pin);
    QCoro::Task<> deleteLockPin();

    // 0 when none is stored; a stored text that is no count reads as 0 as well.
    QCoro::Task<int> readLockFailures();
    // 0 removes the entry.
    QCoro::Task<> writeLockFailures(int count);

private:
    QCoro::Task<std::optional<QString>> read(const char *key);
    QCoro::Task<> write(const char *key, QString secret);

    std::shared_ptr<SecureStorage> m_storage;
    std::shared_ptr<KnownSecrets> m_knownSecrets;
};
