/*
 * Wires up the session, the login service and the app-wide API client. The session gets the
 * build's version when it is created. The login service uses the session, the database and the
 * secure store. newApiClient gives the client a relogin callback that holds the login service only
 * weakly, and a refusal handler that bumps the SessionEnds counter.
 */
#include "data/session_providers.h"

#include "data/relogin_callback.h"
#include "data/storage_providers.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "platform/http/network_http_client.h"
#include "platform/services/package_info.h"

namespace {

std::shared_ptr<AppSession> newSession(Ref &) {
    auto session = std::make_shared<AppSession>();
    // The version is set once here; the login flow changes the same record afterwards.
    session->appVersion = BuildPackageInfo().versionName();
    return session;
}

std::shared_ptr<LoginService> newLoginService(Ref &ref) {
    return std::make_shared<LoginService>(ref.watch(appSessionProvider), ref.watch(appDatabaseProvider),
                                          ref.watch(secureStoreProvider));
}

std::shared_ptr<ApiClient> newApiClient(Ref &ref) {
    // Held weakly: a call that outlives the container must not keep the database open.
    const std::weak_ptr<const LoginService> loginService = ref.watch(loginServiceProvider);
    // Taken with read rather than watch and held weakly. If the notifier is gone, a refused
    // re-login records nothing.
    const std::weak_ptr<SessionEnds> sessionEnds = ref.read(sessionEndsProvider.notifier());
    auto refused = [sessionEnds] {
        if (const auto ends = sessionEnds.lock())
            ends->record();
    };
    return std::make_shared<ApiClient>(ref.watch(appSessionProvider),
                                       protocolHttpClient(ref.watch(transferStallLimitProvider)),
                                       reloginCallback(loginService, std::move(refused)));
}

} // namespace

const Provider<std::shared_ptr<AppSession>> appSessionProvider{"appSessionProvider", newSession};
const Provider<std::shared_ptr<LoginService>> loginServiceProvider{"loginServiceProvider", newLoginService};
const Provider<std::chrono::milliseconds> transferStallLimitProvider{
    "transferStallLimitProvider", [](Ref &) { return NetworkHttpClient::defaultStallLimit; }};
const Provider<std::shared_ptr<ApiClient>> apiClientProvider{"apiClientProvider", newApiClient};
const StateNotifierProvider<SessionEnds, int> sessionEndsProvider{
    "sessionEndsProvider", [](Ref &) { return std::make_shared<SessionEnds>(); }};
