#pragma once

// The only place where the app keeps secrets: the session token, the login password (when the
// user chose to keep it) and the app-lock PIN, each under its own key of the platform's store.

#include "platform/services/secure_storage.h"

#include <QString>

#include <memory>

class SecureStore {
public:
    static constexpr const char *tokenKey = "login.token";
    static constexpr const char *passwordKey = "login.password";
    static constexpr const char *lockPinKey = "applock.pin";

    // The most a value may take, in UTF-8 bytes: the Windows Credential Manager's limit, the
    // smallest of the stores, so that a session that works on one platform works on all.
    static constexpr qsizetype maxValueBytes = 2560;
    static bool fits(const QString &value) { return value.toUtf8().size() <= maxValueBytes; }

    explicit SecureStore(std::shared_ptr<SecureStorage> storage);

    QCoro::Task<std::optional<QString>> readToken();
    QCoro::Task<> writeToken(QString token);
    QCoro::Task<> deleteToken();

    QCoro::Task<std::optional<QString>> readPassword();
    QCoro::Task<> writePassword(QString password);
    QCoro::Task<> deletePassword();

    QCoro::Task<std::optional<QString>> readLockPin();
    QCoro::Task<> writeLockPin(QString pin);
    QCoro::Task<> deleteLockPin();

private:
    std::shared_ptr<SecureStorage> m_storage;
};
