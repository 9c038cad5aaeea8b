#include "data/relogin_callback.h"

#include "infrastructure/network/server_exceptions.h"

namespace {

QCoro::Task<bool> relogin(std::weak_ptr<const LoginService> weakService, std::function<void()> refused) {
    const std::shared_ptr<const LoginService> service = weakService.lock();
    if (!service)
        co_return false;
    const AppSession &session = *service->session();
    if (!session.saveCredentials || session.password.isEmpty())
        co_return false;
    try {
        QCoro::Task<CurrentUser> login =
            service->performLogin(session.clientCode, session.password, true, session.username);
        co_await login;
    } catch (const PlanoCloudLoginException &) {
        // The kept credentials no longer open a session; a failed transport says nothing of them.
        if (refused)
            refused();
        co_return false;
    } catch (...) {
        co_return false;
    }
    co_return true;
}

} // namespace

TokenExpiredCallback reloginCallback(std::weak_ptr<const LoginService> loginService,
                                     std::function<void()> refused) {
    return [loginService = std::move(loginService), refused = std::move(refused)] {
        return relogin(loginService, refused);
    };
}
