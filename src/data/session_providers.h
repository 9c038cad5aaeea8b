#pragma once

// The session, the login service and the app-wide API client. The client installs the relogin
// callback, which needs the login service, which needs the database: so all three live here in
// the data layer rather than with the protocol.

#include "data/login_service.h"
#include "infrastructure/network/api_client.h"
#include "infrastructure/network/app_session.h"
#include "platform/providers/providers.h"

#include <chrono>
#include <memory>

// The one session record; mutated in place by the login flow, never replaced.
extern const Provider<std::shared_ptr<AppSession>> appSessionProvider;

extern const Provider<std::shared_ptr<LoginService>> loginServiceProvider;

// How long an exchange of the app-wide client may move no byte before it fails: the HTTP
// client's own limit; tests shorten it so that a time-out takes a second.
extern const Provider<std::chrono::milliseconds> transferStallLimitProvider;

// The client every feature service is built from; re-logs in once on an expired token.
extern const Provider<std::shared_ptr<ApiClient>> apiClientProvider;

// Counts the sessions the server ended while the app ran: a re-login with the kept credentials
// was refused. The auth controller listens and puts the login form over the user's pages.
class SessionEnds : public StateNotifier<int> {
public:
    SessionEnds() : StateNotifier(0) {}
    void record() { setState(state() + 1); }
};
extern const StateNotifierProvider<SessionEnds, int> sessionEndsProvider;
