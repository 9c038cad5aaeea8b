#include "data/relogin_callback.h"

#include "infrastructure/network/server_exceptions.h"
#include "platform/async/future.h"
#include "platform/async/start_detached.h"

#include <QFuture>
#include <QPromise>
#include <QString>

#include <optional>
#include <utility>

namespace {

// The one login running for the callbacks of a client, and the token whose re-login the server
// refused.
struct ReloginFlight {
    std::optional<QFuture<bool>> running;
    std::optional<QString> refusedToken;
};

QCoro::Task<bool> reloginOnce(std::shared_ptr<const LoginService> service, QString expiredToken,
                              std::shared_ptr<ReloginFlight> flight, std::function<void()> refused) {
    const AppSession &session = *service->session();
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
    co_return true;
}

QCoro::Task<> settle(QCoro::Task<bool> login, std::shared_ptr<QPromise<bool>> promise,
                     std::shared_ptr<ReloginFlight> flight) {
    bool renewed = false;
    try {
        renewed = co_await login;
    } catch (...) {
    }
    flight->running.reset();
    promise->addResult(renewed);
    promise->finish();
}

QCoro::Task<bool> relogin(std::weak_ptr<const LoginService> weakService, std::shared_ptr<ReloginFlight> flight,
                          std::function<void()> refused, QString expiredToken) {
    std::shared_ptr<const LoginService> service = weakService.lock();
    if (!service)
        co_return false;
    QFuture<bool> outcome;
    if (flight->running) {
        outcome = *flight->running;
    } else {
        const QString &current = service->session()->token;
        if (!current.isEmpty() && current != expiredToken)
            co_return true;
        if (flight->refusedToken == expiredToken)
            co_return false;
        auto promise = std::make_shared<QPromise<bool>>();
        promise->start();
        outcome = promise->future();
        flight->running = outcome;
        startDetached(settle(reloginOnce(service, expiredToken, flight, std::move(refused)), promise, flight),
                      DetachedErrorHandler());
    }
    // Only the login itself holds the service while it runs.
    service.reset();
    QCoro::Task<bool> waiting = awaitFuture(outcome);
    co_return co_await waiting;
}

} // namespace

TokenExpiredCallback reloginCallback(std::weak_ptr<const LoginService> loginService,
                                     std::function<void()> refused) {
    auto flight = std::make_shared<ReloginFlight>();
    return [loginService = std::move(loginService), flight, refused = std::move(refused)](QString expiredToken) {
        return relogin(loginService, flight, refused, std::move(expiredToken));
    };
}
