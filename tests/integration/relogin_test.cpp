/*
 * Checks how the app-wide client renews an expired session by itself. The container is given the
 * fixture's database and secure store, so the client it builds reads the credentials that the
 * fixture's login kept. Each test logs in, clears the received requests, has the simulator expire
 * tokens or fail requests, and then counts LOGIN and GET_ZRWKP_CONFIGDATA requests.
 */
#include "login_fixture.h"

#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "infrastructure/network/requests/request_get_config_data.h"
#include "infrastructure/storage/secure_store_provider.h"

#include <QStringList>

#include <vector>

namespace login_testing {
namespace {

// The app-wide client as the providers build it, over the fixture's stores.
class ReloginTest : public LoginFixture {
protected:
    // The stores are overridden before the first read, so the session and login service the tests
    // use are built over them.
    ReloginTest() {
        container.overrideWith(appDatabaseProvider, database);
        container.overrideWith(secureStoreProvider, secureStore);
        // The fixture's own service and session give way to the container's.
        session = container.read(appSessionProvider);
        service = container.read(loginServiceProvider);
    }

    QString askConfiguration() {
        return runTask(container.read(apiClientProvider)->send(RequestGetConfigData())).responseCode();
    }

    // Sends the configuration request `count` times at once and gives the response codes.
    QStringList askConfigurationInParallel(int count) {
        const std::shared_ptr<ApiClient> client = container.read(apiClientProvider);
        // Every send is started before the first co_await, so the requests are out together; the
        // codes are collected in send order.
        auto askAll = [](std::shared_ptr<ApiClient> api, int times) -> QCoro::Task<QStringList> {
            std::vector<QCoro::Task<ApiResponse>> sending;
            for (int i = 0; i < times; ++i)
                sending.push_back(api->send(RequestGetConfigData()));
            QStringList codes;
            for (QCoro::Task<ApiResponse> &task : sending)
                codes << (co_await task).responseCode();
            co_return codes;
        };
        return runTask(askAll(client, count));
    }

    ProviderContainer container;
};

// One refused request costs one discovery and one login with the kept password; the request is
// then sent again with the new token, which is also stored.
TEST_F(ReloginTest, AnExpiredTokenIsRenewedOnceAndTheRequestRepeated) {
    login(true);
    const QString expired = session->token;
    sim.clearReceivedRequests();
    sim.faults().expireTokens("demo");

    EXPECT_EQ(askConfiguration(), QStringLiteral("200"));

    EXPECT_EQ(sim.requestCount("DISCOVERY"), 1);
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_CONFIGDATA"), 2);
    EXPECT_EQ(sim.lastRequest("LOGIN")->text("data/password"), demoLogin().password);
    EXPECT_NE(session->token, expired);
    EXPECT_EQ(storedToken(), session->token);
    EXPECT_EQ(text(sim.lastRequest("GET_ZRWKP_CONFIGDATA")->token), session->token);
    EXPECT_EQ(session->username, QStringLiteral("M.Keller"));
    EXPECT_EQ(storedPassword(), password);
}

TEST_F(ReloginTest, ASecondExpiryIsAnsweredWithoutAnotherLogin) {
    login(true);
    sim.clearReceivedRequests();
    // The renewed login works but the repeated request is refused again, and that 401 is given
    // back rather than starting another login.
    sim.faults().failRequest("demo", "GET_ZRWKP_CONFIGDATA", "401", "Sitzung abgelaufen");

    EXPECT_EQ(askConfiguration(), QStringLiteral("401"));
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_CONFIGDATA"), 2);
}

// Ten requests refused together wait on one login and are each repeated once: twenty config
// requests.
TEST_F(ReloginTest, RequestsRefusedAtOnceShareOneLoginAndAreRepeatedOnceEach) {
    login(true);
    sim.clearReceivedRequests();
    sim.faults().expireTokens("demo");

    const QStringList codes = askConfigurationInParallel(10);

    EXPECT_EQ(codes, QStringList(10, QStringLiteral("200")));
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_CONFIGDATA"), 20);
    EXPECT_EQ(storedToken(), session->token);
}

// A refused relogin ends the session once and is not tried again, however many requests were
// refused; a login by the user starts a session that may be renewed again.
TEST_F(ReloginTest, ARefusedReloginIsNotTriedAgainForTheSameSession) {
    int ended = 0;
    const ProviderSubscription counting = container.listen(sessionEndsProvider, [&](int) { ++ended; });
    login(true);
    sim.clearReceivedRequests();
    sim.faults().expireTokens("demo");
    sim.faults().failRequest("demo", "LOGIN", "403", "gesperrt");

    EXPECT_EQ(askConfigurationInParallel(5), QStringList(5, QStringLiteral("401")));
    EXPECT_EQ(askConfiguration(), QStringLiteral("401"));
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
    EXPECT_EQ(ended, 1);

    // A login of the user's own gives a new session, which may be renewed again.
    sim.faults().clear();
    login(true);
    sim.clearReceivedRequests();
    sim.faults().expireTokens("demo");
    EXPECT_EQ(askConfiguration(), QStringLiteral("200"));
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
}

// Without kept credentials nothing is tried, a refused login is tried once, and with discovery
// down no login is sent; in each case the request is not repeated and its 401 comes back.
TEST_F(ReloginTest, NoReloginWithoutKeptCredentialsOrWhenItFails) {
    struct Case {
        const char *what;
        bool save;
        std::function<void()> fault;
        int logins;
    };
    const Case cases[] = {
        {"credentials not kept", false, [] {}, 0},
        {"login refused", true, [&] { sim.faults().failRequest("demo", "LOGIN", "403", "gesperrt"); }, 1},
        {"discovery down", true, [&] { sim.faults().httpStatus("demo", "DISCOVERY", 503); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Faults are cleared per case, since each case's fault would otherwise carry into the
        // next.
        sim.faults().clear();
        login(c.save);
        sim.clearReceivedRequests();
        sim.faults().expireTokens("demo");
        c.fault();

        EXPECT_EQ(askConfiguration(), QStringLiteral("401"));
        EXPECT_EQ(sim.requestCount("LOGIN"), c.logins);
        EXPECT_EQ(sim.requestCount("GET_ZRWKP_CONFIGDATA"), 1);
    }
}

} // namespace
} // namespace login_testing
