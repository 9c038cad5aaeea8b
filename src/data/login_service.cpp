/*
 * Implements each public call as a static coroutine over a shared, const Parts bundle, so work in
 * flight keeps its own references. Login resolves the portal, saves the client code, sends the
 * credentials, checks sizes, then writes token, user data and the keep choice. The start-up check
 * rebuilds the session from the stores, pings, and on success refreshes the user entries. Every
 * exchange goes through exchange(), which turns relogin off.
 */
#include "data/login_service.h"

#include "infrastructure/network/api_client.h"
#include "infrastructure/network/requests/request_get_config_data.h"
#include "infrastructure/network/requests/request_login.h"
#include "infrastructure/network/requests/request_login_data.h"
#include "infrastructure/network/requests/request_logout.h"
#include "infrastructure/network/requests/request_ping.h"
#include "infrastructure/network/server_exceptions.h"
#include "models/config_data_list.h"
#include "platform/known_secrets.h"
#include "platform/services/package_info.h"

#include <QMap>

#include <exception>

namespace {

// The username key is also among the entries persistUser writes, so a login or check refreshes it.
const QString clientCodeKey = QStringLiteral("login.clientcode");
const QString usernameKey = QStringLiteral("login.username");
const QString saveCredentialsKey = QStringLiteral("login.savecredentials");

// The keep choice is stored as "1" or "0"; readers compare against "1" only, so any other stored
// text reads as not kept.
QString flagText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A fresh client without a relogin callback: the login flow must never trigger itself.
template<typename Request>
QCoro::Task<ApiResponse> exchange(const std::shared_ptr<AppSession> &session, Request request) {
    return ApiClient(session).send(std::move(request), {.allowRelogin = false});
}

// A reply without a data element gives a default-constructed user instead of failing.
CurrentUser userOf(const ApiResponse &response) {
    const DataElement data = response.dataElement();
    return data ? CurrentUser::fromXml(data.node()) : CurrentUser();
}

// Case-insensitive prefix match, e.g. "PlanoTime.x" passes while "zrwkpx.a" does not, since the
// dot belongs to the prefix.
bool isServerConfiguration(const QString &key) {
    const QString lower = key.toLower();
    return lower.startsWith(QLatin1String("zrwkp.")) || lower.startsWith(QLatin1String("planotime."));
}

} // namespace

LoginService::LoginService(std::shared_ptr<AppSession> session, std::shared_ptr<AppDatabase> database,
                           std::shared_ptr<SecureStore> secureStore, PortalUrlResolver resolver,
                           QString appVersion)
    : m_parts(std::make_shared<const Parts>(
          Parts{std::move(session), std::move(database), std::move(secureStore), std::move(resolver),
                appVersion.isEmpty() ? BuildPackageInfo().versionName() : std::move(appVersion)})) {
}

QCoro::Task<CurrentUser> LoginService::performLogin(QString clientCode, QString password, bool save,
                                                    QString username) const {
    return login(m_parts, std::move(clientCode), std::move(password), save, std::move(username));
}

QCoro::Task<std::optional<CurrentUser>> LoginService::checkLoggedIn() const {
    return check(m_parts);
}

QCoro::Task<> LoginService::loadConfigData() const {
    return downloadConfig(m_parts);
}

QCoro::Task<> LoginService::logout() const {
    return endSession(m_parts);
}

QCoro::Task<SavedCredentials> LoginService::savedCredentials() const {
    return readSavedCredentials(m_parts);
}

QCoro::Task<> LoginService::forgetCredentials() const {
    return forget(m_parts);
}

QCoro::Task<CurrentUser> LoginService::login(SharedParts parts, QString clientCode, QString password,
                                             bool save, QString username) {
    AppSession &session = *parts->session;
    QCoro::Task<QString> resolving = parts->resolver.resolve(clientCode);
    // The portal URL and client code are set before the request, and the code is saved even if the
    // login then fails.
    session.portalUrl = co_await resolving;
    session.clientCode = clientCode;
    session.appVersion = parts->appVersion;
    QCoro::Task<> storingCode = parts->database->setConfig(clientCodeKey, clientCode);
    co_await storingCode;

    // Known before it leaves: a failure of this very exchange may carry it into a report.
    runSecrets()->remember(password);
    QCoro::Task<ApiResponse> sending =
        exchange(parts->session, RequestLogin(Person{username, password, clientCode}));
    const ApiResponse response = co_await sending;
    // An ok reply that carries no token in responseData2 is treated as a refusal too.
    if (!response.isOk() || response.responseData2().isEmpty())
        throw PlanoCloudLoginException(response.responseMessage());
    // Checked before anything of the session is kept, so that a login never half succeeds.
    if (!SecureStore::fits(response.responseData2()) || (save && !SecureStore::fits(password)))
        throw LoginNotStorableException();

    // Kept in memory and in the secure store, where the start-up check reads it back after a
    // restart.
    session.token = response.responseData2();
    QCoro::Task<> storingToken = parts->secureStore->writeToken(session.token);
    co_await storingToken;
    const CurrentUser user = userOf(response);
    QCoro::Task<> persisting = persistUser(parts, user);
    co_await persisting;
    // The session keeps the typed name; the stored "login.username" entry holds the server's
    // user.username written by persistUser.
    session.username = username;

    session.saveCredentials = save;
    // Without save the password is wiped from memory and the secure store, so an earlier kept
    // password does not outlast a login that chose not to keep it.
    session.password = save ? password : QString();
    QCoro::Task<> storingPassword =
        save ? parts->secureStore->writePassword(password) : parts->secureStore->deletePassword();
    co_await storingPassword;
    QCoro::Task<> storingChoice = parts->database->setConfig(saveCredentialsKey, flagText(save));
    co_await storingChoice;
    co_return user;
}

// Catches every exception, storage and network ones included, so start-up only ever gets a user or
// none.
QCoro::Task<std::optional<CurrentUser>> LoginService::check(SharedParts parts) {
    // Whatever goes wrong, the user simply sees the login form.
    try {
        QCoro::Task<std::optional<CurrentUser>> confirming = confirmSession(parts);
        co_return co_await confirming;
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<CurrentUser>> LoginService::confirmSession(SharedParts parts) {
    QCoro::Task<std::optional<QString>> readingToken = parts->secureStore->readToken();
    const QString token = (co_await readingToken).value_or(QString());
    QCoro::Task<std::optional<QString>> readingCode = parts->database->getConfig(clientCodeKey);
    const QString clientCode = (co_await readingCode).value_or(QString());
    // Both are needed to rebuild the session; without either nothing is touched and no request is
    // sent.
    if (token.isEmpty() || clientCode.isEmpty())
        co_return std::nullopt;

    QCoro::Task<std::optional<QString>> readingUsername = parts->database->getConfig(usernameKey);
    const QString username = (co_await readingUsername).value_or(QString());
    QCoro::Task<std::optional<QString>> readingChoice = parts->database->getConfig(saveCredentialsKey);
    // Compared as an optional, so an absent entry reads as false just like "0".
    const bool save = (co_await readingChoice) == QStringLiteral("1");
    QCoro::Task<std::optional<QString>> readingPassword = parts->secureStore->readPassword();
    const QString password = (co_await readingPassword).value_or(QString());

    // Filled before the ping because exchange() builds its client from this same session.
    AppSession &session = *parts->session;
    session.token = token;
    session.clientCode = clientCode;
    session.appVersion = parts->appVersion;
    session.username = username;
    session.saveCredentials = save;
    session.password = password;

    QCoro::Task<QString> resolving = parts->resolver.resolve(clientCode);
    session.portalUrl = co_await resolving;

    QCoro::Task<ApiResponse> pinging = exchange(parts->session, RequestPing());
    const ApiResponse ping = co_await pinging;
    if (!ping.isOk()) {
        // Any other failed reply keeps the stored token for the next start; a thrown error ends up
        // in check() and keeps it too.
        if (ping.responseCode() == QLatin1String("401")) {
            QCoro::Task<> clearing = clearLogin(parts);
            co_await clearing;
        }
        co_return std::nullopt;
    }

    QCoro::Task<ApiResponse> askingUser = exchange(parts->session, RequestLoginData());
    const ApiResponse loginData = co_await askingUser;
    // The session fields set above stay filled even when this returns none.
    if (!loginData.isOk() || loginData.responseData2().isEmpty())
        co_return std::nullopt;
    const CurrentUser user = userOf(loginData);
    QCoro::Task<> persisting = persistUser(parts, user);
    co_await persisting;
    co_return user;
}

// Only keys with the two server prefixes are kept, each renamed with "zr." in front, e.g.
// "zrwkp.planotime.allownew" becomes "zr.zrwkp.planotime.allownew"; the whole set then goes to one
// replace call.
QCoro::Task<> LoginService::downloadConfig(SharedParts parts) {
    QCoro::Task<ApiResponse> sending = exchange(parts->session, RequestGetConfigData());
    const ApiResponse response = co_await sending;
    throwUnlessOk(response);
    const DataElement data = response.dataElement();
    // A successful reply without data leaves the stored configuration as it was instead of
    // clearing it.
    if (!data)
        co_return;

    const ConfigDataList list = ConfigDataList::fromXml(data.node());
    QMap<QString, QString> entries;
    for (const ConfigData &entry : list.entries) {
        if (isServerConfiguration(entry.key))
            entries.insert(QStringLiteral("zr.") + entry.key, entry.value);
    }
    QCoro::Task<> replacing = parts->database->replaceServerConfig(std::move(entries));
    co_await replacing;
}

QCoro::Task<> LoginService::endSession(SharedParts parts) {
    // The session ends locally whatever the server says, or whether it can be reached at all.
    parts->session->password.clear();
    try {
        QCoro::Task<ApiResponse> sending = exchange(parts->session, RequestLogout());
        co_await sending;
    } catch (...) {
    }
    // Ordered after the exchange, so the logout request still goes out while session.token is set.
    QCoro::Task<> clearing = clearLogin(parts);
    co_await clearing;
}

// Always returns the keep choice and client code; username and password are read only when the
// choice is "1", otherwise they keep their defaults.
QCoro::Task<SavedCredentials> LoginService::readSavedCredentials(SharedParts parts) {
    SavedCredentials credentials;
    QCoro::Task<std::optional<QString>> readingChoice = parts->database->getConfig(saveCredentialsKey);
    credentials.save = (co_await readingChoice) == QStringLiteral("1");
    QCoro::Task<std::optional<QString>> readingCode = parts->database->getConfig(clientCodeKey);
    credentials.clientCode = (co_await readingCode).value_or(QString());
    if (!credentials.save)
        co_return credentials;
    QCoro::Task<std::optional<QString>> readingUsername = parts->database->getConfig(usernameKey);
    credentials.username = (co_await readingUsername).value_or(QString());
    QCoro::Task<std::optional<QString>> readingPassword = parts->secureStore->readPassword();
    credentials.password = (co_await readingPassword).value_or(QString());
    co_return credentials;
}

QCoro::Task<> LoginService::forget(SharedParts parts) {
    parts->session->saveCredentials = false;
    parts->session->password.clear();
    // Holds only the first failure, so a database error after a secure-store error does not hide
    // the earlier one; both steps always run.
    std::exception_ptr failure;
    try {
        QCoro::Task<> deleting = parts->secureStore->deletePassword();
        co_await deleting;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        QCoro::Task<> storing = parts->database->setConfig(saveCredentialsKey, flagText(false));
        co_await storing;
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Writes each field as its own entry, one await after another; a failure midway leaves the earlier
// entries written and the later ones as they were.
QCoro::Task<> LoginService::persistUser(SharedParts parts, CurrentUser user) {
    const std::pair<const char *, QString> entries[] = {
        {"login.fullname", user.fullName},
        {"login.username", user.username},
        {"login.currentuserid", QString::number(user.userId)},
        {"login.currentclientuserid", QString::number(user.clientUserId)},
        {"login.currentusertype", user.userType},
        {"login.isclientuser", flagText(user.isClientUser)},
        {"login.allowplanotime", flagText(user.allowPlanoTime)},
        {"login.allowsales", flagText(user.allowSales)},
        {"login.allowservice", flagText(user.allowService)},
        {"login.presencecostcarrierenabled", flagText(user.presenceCostCarrierEnabled)},
        {"login.presencecostcarrier", QString::number(user.presenceCostCarrier)},
        {"login.clientcompanyname", user.clientCompanyName},
        {"login.clientcompanylogo", user.clientCompanyLogo},
    };
    for (const auto &[key, value] : entries) {
        QCoro::Task<> storing = parts->database->setConfig(QString::fromLatin1(key), value);
        co_await storing;
    }
}

QCoro::Task<> LoginService::clearLogin(SharedParts parts) {
    // Cleared in memory before the store calls, so the session loses its token even if deleting it
    // from the store throws.
    parts->session->token.clear();
    QCoro::Task<> deleting = parts->secureStore->deleteToken();
    co_await deleting;
    // The token itself never enters the table; the entry only records that it was dropped.
    QCoro::Task<> storing = parts->database->setConfig(QStringLiteral("login.token"), QString());
    co_await storing;
}
