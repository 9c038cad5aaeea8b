#pragma once

// Owns the life of a server session: logs in, checks at start-up whether the stored session is
// still valid, downloads the tenant's configuration, logs out and offers the kept credentials.
// Its results live in the shared AppSession, the secure store (token, kept password) and the
// configuration table (tenant code, user data, the keep choice, server configuration). Each
// exchange uses a short-lived ApiClient without a relogin callback, so the login flow can never
// re-enter itself.

#include "data/app_database.h"
#include "data/saved_credentials.h"
#include "infrastructure/network/app_session.h"
#include "infrastructure/network/portal_url_resolver.h"
#include "infrastructure/network/server_exceptions.h"
#include "infrastructure/storage/secure_store.h"
#include "models/current_user.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// The server issued a session (or the user typed a password to keep) larger than the secure store
// holds: the login fails before anything of it is stored.
class LoginNotStorableException : public PlanoCloudLoginException {
public:
    LoginNotStorableException() : PlanoCloudLoginException(QString()) {}
};

class LoginService {
public:
    // Without an app version the build's version name is sent.
    LoginService(std::shared_ptr<AppSession> session, std::shared_ptr<AppDatabase> database,
                 std::shared_ptr<SecureStore> secureStore, PortalUrlResolver resolver = PortalUrlResolver(),
                 QString appVersion = QString());

    // Throws PlanoCloudLoginException when the server refuses (also "200" without a token),
    // LoginNotStorableException when the token, or the password to keep, is too large for the
    // secure store, and discovery, transport and storage errors as they come.
    QCoro::Task<CurrentUser> performLogin(QString clientCode, QString password, bool save,
                                          QString username) const;
    // None when there is no stored session or it cannot be confirmed; never throws. Only a "401"
    // to the ping also forgets the stored token.
    QCoro::Task<std::optional<CurrentUser>> checkLoggedIn() const;
    // Replaces the "zr." entries with the tenant's "zrwkp." and "planotime." entries, all at
    // once: a failure or a quit while storing leaves the previous configuration. Throws
    // PlanoCloudException when the server refuses.
    QCoro::Task<> loadConfigData() const;
    // Ends the session; the server's answer does not matter. Kept credentials stay in the secure
    // store; the password held in memory is dropped.
    QCoro::Task<> logout() const;
    QCoro::Task<SavedCredentials> savedCredentials() const;
    // Drops the kept password and the choice to keep it, from memory, the secure store and the
    // table; the session itself stays. Both stores are tried even when one fails; the first
    // failure is then thrown.
    QCoro::Task<> forgetCredentials() const;

    const std::shared_ptr<AppSession> &session() const { return m_parts->session; }

private:
    // Shared with running calls, so that a service dropped during a call does not break it.
    struct Parts {
        std::shared_ptr<AppSession> session;
        std::shared_ptr<AppDatabase> database;
        std::shared_ptr<SecureStore> secureStore;
        PortalUrlResolver resolver;
        QString appVersion;
    };
    using SharedParts = std::shared_ptr<const Parts>;

    static QCoro::Task<CurrentUser> login(SharedParts parts, QString clientCode, QString password, bool save,
                                          QString username);
    static QCoro::Task<std::optional<CurrentUser>> check(SharedParts parts);
    static QCoro::Task<std::optional<CurrentUser>> confirmSession(SharedParts parts);
    static QCoro::Task<> downloadConfig(SharedParts parts);
    static QCoro::Task<> endSession(SharedParts parts);
    static QCoro::Task<SavedCredentials> readSavedCredentials(SharedParts parts);
    static QCoro::Task<> forget(SharedParts parts);
    static QCoro::Task<> persistUser(SharedParts parts, CurrentUser user);
    static QCoro::Task<> clearLogin(SharedParts parts);

    SharedParts m_parts;
};
