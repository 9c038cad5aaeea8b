#pragma once

#include "data/login_service.h"
#include "infrastructure/network/api_client.h"

#include <functional>
#include <memory>

// What the app-wide ApiClient runs when the server answers "401": logs in again with the kept
// credentials. Requests refused at the same time share one login, and one refused after the
// session already got a new token just repeats. False, without a trace, when none were kept, the
// login service is gone, or the login fails; when the server refused the login, the session is
// over and `refused` runs once: further requests with the same expired token fail without
// another login, until a login gives the session a new token.
TokenExpiredCallback reloginCallback(std::weak_ptr<const LoginService> loginService,
                                     std::function<void()> refused);
