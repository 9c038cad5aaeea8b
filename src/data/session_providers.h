#pragma once

// The session, the login service and the app-wide API client. The client installs the relogin
// callback, which needs the login service, which needs the database: so all three live here in
// the data layer rather than with the protocol.

#include "data/login_service.h"
#include "infrastructure/network/api_client.h"
#include "infrastructure/network/app_session.h"
#include "platform/providers/providers.h"

#include <memory>

// The one session record; mutated in place by the login flow, never replaced.
extern const Provider<std::shared_ptr<AppSession>> appSessionProvider;

extern const Provider<std::shared_ptr<LoginService>> loginServiceProvider;

// The client every feature service is built from; re-logs in once on an expired token.
extern const Provider<std::shared_ptr<ApiClient>> apiClientProvider;
