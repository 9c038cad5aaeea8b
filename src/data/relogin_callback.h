#pragma once

#include "data/login_service.h"
#include "infrastructure/network/api_client.h"

#include <memory>

// What the app-wide ApiClient runs when the server answers "401": logs in again with the kept
// credentials. False, without a trace, when none were kept, the login service is gone, or the
// login fails.
TokenExpiredCallback reloginCallback(std::weak_ptr<const LoginService> loginService);
