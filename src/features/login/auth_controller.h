#pragma once

// The app-wide answer to "who is logged in". Creating the controller starts the start-up session
// check; login and logout go through the LoginService. After every successful check or login the
// tenant's configuration is downloaded while the app already shows the home page.

#include "data/login_service.h"
#include "features/login/auth_state.h"
#include "observability/sentry_service.h"
#include "platform/providers/providers.h"
#include "platform/startup/start_gate.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>

class AuthController : public StateNotifier<AuthState>, public std::enable_shared_from_this<AuthController> {
public:
    // `configDownloaded` runs after every configuration download, successful or not, so that
    // readers of the configuration rebuild their snapshot.
    AuthController(std::shared_ptr<LoginService> loginService, std::shared_ptr<SentryService> reporter,
                   std::function<void()> configDownloaded);

    // Starts the start-up session check without waiting for it, once `gate` is open (it reads the
    // secure store and the database, which the first frame does not need); call once, after
    // construction.
    void start(std::shared_ptr<StartGate> gate);

    // Never throws: a refusal ends in state.error, any other failure in state.genericError.
    QCoro::Task<> login(QString clientCode, QString password, bool save, QString username);
    // Never throws; the state becomes logged out whatever the server says.
    QCoro::Task<> logout();

    // The server ended the session of the user logged in. The user stays known while the login
    // form covers their pages: logging in again as the same tenant and user returns to them,
    // anyone else starts afresh.
    void endSession();

private:
    static QCoro::Task<> runStartupCheck(std::shared_ptr<AuthController> self, std::shared_ptr<StartGate> gate);
    QCoro::Task<> preload();
    void rememberOwner();
    // Sends the report in the background.
    void report(std::exception_ptr failure, const QString &hint) const;

    // Tenant code and user name of the session, as the login used them.
    QString m_ownerClientCode;
    QString m_ownerUsername;

    std::shared_ptr<LoginService> m_loginService;
    std::shared_ptr<SentryService> m_reporter;
    std::function<void()> m_configDownloaded;
};

// One controller per container; its creation starts the start-up check.
extern const StateNotifierProvider<AuthController, AuthState> authControllerProvider;
