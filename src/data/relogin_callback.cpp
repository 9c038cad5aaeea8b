/*
 * Builds the callback the API client runs when a token has expired. Each callback owns one
 * ReloginFlight, which the calls share. The first call that finds no flight running, and the
 * session still on the expired token, starts reloginOnce wrapped in fly. fly lands the flight with
 * the outcome, and every call made meanwhile awaits the flight's landed signal. refusedToken
 * remembers a token whose re-login the server refused, so later calls with it fail at once.
 */
#include "data/relogin_callback.h"

#include "data/relogin_flight.h"
#include "infrastructure/network/server_exceptions.h"
#include "platform/async/start_detached.h"

#include <qcoro/qcorosignal.h>

#include <QString>

#include <utility>

namespace {

// Resolves to true only when performLogin completes. Every failure gives false.
QCoro::Task<bool> reloginOnce(std::shared_ptr<const LoginService> service, QString expiredToken,
                              std::shared_ptr<ReloginFlight> flight, std::function<void()> refused) {
    const AppSession &session = *service->session();
    // A login is tried only when the user kept the credentials and a password is stored.
    if (!session.saveCredentials || session.password.isEmpty())
        co_return false;
    try {
        QCoro::Task<CurrentUser> login =
            service->performLogin(session.clientCode, session.password, true, session.username);
        co_await login;
    } catch (const PlanoCloudLoginException &) {
        // The kept credentials no longer open a session; a failed transport says nothing of them.
        flight->refusedToken = expiredToken;
        if (refused)
            refused();
        co_return false;
    } catch (...) {
        co_return false;
    }
    // Any error other than a refused login gives false but leaves refusedToken alone, so the next
    // expired request tries again.
    co_return true;
}

// The catch-all makes sure land() runs after every outcome, so the callers awaiting `landed` are
// released even when the login throws.
QCoro::Task<> fly(QCoro::Task<bool> login, std::shared_ptr<ReloginFlight> flight) {
    bool renewed = false;
    try {
        renewed = co_await login;
    } catch (...) {
    }
    flight->land(renewed);
}

QCoro::Task<bool> relogin(std::weak_ptr<const LoginService> weakService, std::shared_ptr<ReloginFlight> flight,
                          std::function<void()> refused, QString expiredToken) {
    // The service is held weakly; once it is gone, every call answers false.
    std::shared_ptr<const LoginService> service = weakService.lock();
    if (!service)
        co_return false;
    if (!flight->isRunning()) {
        const QString &current = service->session()->token;
        // Another login has already replaced the token this request used, so the request may
        // simply repeat.
        if (!current.isEmpty() && current != expiredToken)
            co_return true;
        // This token's re-login was refused before; no new login is tried until the session holds
        // another token.
        if (flight->refusedToken == expiredToken)
            co_return false;
        // takeOff comes before the task starts, so a call made while the task is suspended sees a
        // running flight and waits.
        flight->takeOff();
        startDetached(fly(reloginOnce(service, expiredToken, flight, std::move(refused)), flight),
                      DetachedErrorHandler());
        // A login that could not even start has landed already.
        if (!flight->isRunning())
            co_return flight->lastOutcome();
    }
    // Only the login itself holds the service while it runs.
    service.reset();
    // Every call that did not land the flight itself ends here and gets the outcome passed to
    // land().
    QCoro::Task<bool> landing = qCoro(flight.get(), &ReloginFlight::landed);
    co_return co_await landing;
}

} // namespace

TokenExpiredCallback reloginCallback(std::weak_ptr<const LoginService> loginService,
                                     std::function<void()> refused) {
    // One flight for each callback: only requests of the client holding this callback share a
    // login.
    auto flight = std::make_shared<ReloginFlight>();
    return [loginService = std::move(loginService), flight, refused = std::move(refused)](QString expiredToken) {
        return relogin(loginService, flight, refused, std::move(expiredToken));
    };
}
