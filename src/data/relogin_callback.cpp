#include "data/relogin_callback.h"

namespace {

QCoro::Task<bool> relogin(std::weak_ptr<const LoginService> weakService) {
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
    } catch (...) {
        co_return false;
    }
    co_return true;
}

} // namespace

TokenExpiredCallback reloginCallback(std::weak_ptr<const LoginService> loginService) {
    return [loginService = std::move(loginService)] { return relogin(loginService); };
}
