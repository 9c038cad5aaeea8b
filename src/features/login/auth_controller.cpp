/*
 * Keeps the app-wide AuthState. A start-up check waits for the start gate and then asks the login
 * service whether a stored session still holds; login and logout call the same service and turn
 * every outcome into state. After a confirmed session or a login, the tenant's configuration is
 * loaded and the configDownloaded callback invalidates the config store. The provider factory also
 * wires the session-ends signal to endSession and starts the check.
 */
#include "features/login/auth_controller.h"

#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "features/records/failure_text.h"
#include "infrastructure/network/server_exceptions.h"
#include "observability/sentry_service_provider.h"
#include "platform/async/start_detached.h"
#include "platform/http/http_errors.h"

#include <QCoreApplication>

AuthController::AuthController(std::shared_ptr<LoginService> loginService, std::shared_ptr<SentryService> reporter,
                               std::function<void()> configDownloaded)
    : StateNotifier(AuthState::initial()), m_loginService(std::move(loginService)),
      m_reporter(std::move(reporter)), m_configDownloaded(std::move(configDownloaded)) {}

void AuthController::start(std::shared_ptr<StartGate> gate) {
    startDetached(runStartupCheck(shared_from_this(), std::move(gate)), QStringLiteral("auth/startupCheck"));
}

// Static and holding its own shared pointer, so the controller lives until the check ends even if
// the provider drops it in the meantime.
QCoro::Task<> AuthController::runStartupCheck(std::shared_ptr<AuthController> self, std::shared_ptr<StartGate> gate) {
    co_await gate->opened();
    bool confirmed = false;
    try {
        const std::optional<CurrentUser> user = co_await self->m_loginService->checkLoggedIn();
        if (user) {
            self->m_reporter->setUser(user->username);
            self->m_reporter->setCustomerCode(self->m_loginService->session()->clientCode);
            self->rememberOwner();
            self->setState(AuthState::loggedIn(*user));
            // Set last, so any throw above, even one after the state became logged in, ends in
            // logged out.
            confirmed = true;
        }
    } catch (...) {
        // Whatever went wrong, the stored session is not confirmed: the login form follows.
    }
    if (!confirmed) {
        self->setState(AuthState::loggedOut());
        co_return;
    }
    // Runs outside the try: a failed configuration load is reported by preload and never turns the
    // session into logged out.
    co_await self->preload();
}

QCoro::Task<> AuthController::preload() {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        co_await m_loginService->loadConfigData();
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure is kept from the catch and reported after it; nothing here rethrows, so preload
    // never fails its caller.
    if (failure)
        report(failure, QStringLiteral("preload/loadConfigData"));
    if (m_configDownloaded)
        m_configDownloaded();
}

QCoro::Task<> AuthController::login(QString clientCode, QString password, bool save, QString username) {
    const auto self = shared_from_this();
    // Busy on and earlier errors cleared, so the screen's change check sees a new error even when
    // the same message comes again.
    setState(state().copyWith(true, AuthStateChanges::clearingError()));
    std::optional<CurrentUser> user;
    std::optional<QString> refusal;
    std::exception_ptr failure;
    try {
        user = co_await m_loginService->performLogin(clientCode, password, save, username);
    } catch (const LoginNotStorableException &) {
        refusal = QCoreApplication::translate("AuthController", "The login cannot be stored on this device.");
    } catch (const PlanoCloudLoginException &refused) {
        refusal = refused.message();
    } catch (const InsecureConnectionException &) {
        // A setting, not a fault of the app: the user is told, nothing is reported.
        refusal = failureText(std::current_exception());
    } catch (...) {
        failure = std::current_exception();
    }
    if (user) {
        m_reporter->setUser(username);
        m_reporter->setCustomerCode(clientCode);
        // Copied before rememberOwner overwrites them. Example: the session of tenant A, user x
        // ended; logging in as A/y makes sameOwner false, so loggedOut is published before
        // loggedIn, while logging in as A/x goes straight from sessionEnded to loggedIn.
        const QString previousClientCode = m_ownerClientCode;
        const QString previousUsername = m_ownerUsername;
        rememberOwner();
        // Pages kept for the user whose session ended are not for anybody else.
        const bool sameOwner = m_ownerClientCode == previousClientCode && m_ownerUsername == previousUsername;
        if (state().status == AuthStatus::sessionEnded && !sameOwner)
            setState(AuthState::loggedOut());
        setState(AuthState::loggedIn(*user));
        co_await preload();
        co_return;
    }
    if (refusal) {
        setState(state().copyWith(false, AuthStateChanges::withError(*refusal)));
        co_return;
    }
    // Every other outcome counts as a generic failure and is reported under the hint "login".
    setState(state().copyWith(false, AuthStateChanges::withGenericError(true)));
    report(failure, QStringLiteral("login"));
}

QCoro::Task<> AuthController::logout() {
    const auto self = shared_from_this();
    try {
        co_await m_loginService->logout();
    } catch (...) {
        // Leaving must always work; the session is dropped locally either way.
    }
    // Runs whether or not the server call threw.
    m_reporter->clearUser();
    setState(AuthState::loggedOut());
}

void AuthController::endSession() {
    // Only a logged-in session can end, so repeated signals change nothing. Only the status
    // changes; the user stays for the same-owner check in login.
    if (state().status != AuthStatus::loggedIn)
        return;
    AuthState ended = state();
    ended.status = AuthStatus::sessionEnded;
    setState(std::move(ended));
}

void AuthController::report(std::exception_ptr failure, const QString &hint) const {
    // A report server that does not answer holds the report for up to its stall limit; nobody
    // waits for it.
    startDetached(m_reporter->reportError(std::move(failure), hint, QString()), DetachedErrorHandler());
}

void AuthController::rememberOwner() {
    m_ownerClientCode = m_loginService->session()->clientCode;
    m_ownerUsername = m_loginService->session()->username;
}

namespace {

std::shared_ptr<AuthController> newAuthController(Ref &ref) {
    // The callback holds its own copy of the Ref and checks isAlive, so a download that finishes
    // after the container is gone invalidates nothing.
    Ref owner = ref;
    auto controller = std::make_shared<AuthController>(
        ref.read(loginServiceProvider), ref.read(sentryServiceProvider), [owner]() mutable {
            if (owner.isAlive())
                owner.invalidate(configStoreProvider);
        });
    // The listener holds only a weak pointer, so the subscription does not keep the controller
    // alive.
    const std::weak_ptr<AuthController> weak = controller;
    ref.listen(sessionEndsProvider, [weak](int) {
        if (const auto auth = weak.lock())
            auth->endSession();
    });
    controller->start(ref.read(startGateProvider));
    return controller;
}

} // namespace

const StateNotifierProvider<AuthController, AuthState> authControllerProvider{"authControllerProvider",
                                                                              newAuthController};
