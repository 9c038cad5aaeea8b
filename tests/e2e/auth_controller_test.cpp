/*
 * Runs the auth controller against the test server, with a fresh provider container for each
 * start. Without a stored session, the start-up check ends logged out without sending any request.
 * A kept session is logged in before the configuration download ends, and it is logged out once
 * the server rejects its token. Login failures are told apart as server refusals, sessions the
 * device cannot keep, unencrypted hosts and generic errors; only the generic kind is reported. The
 * last test checks that error reports carry the user after login and drop the user after logout.
 */
#include "e2e/auth_fixture.h"

#include "data/session_providers.h"
#include "l10n/l10n.h"

#include <QCoreApplication>

#include <chrono>

using namespace auth_testing;

namespace {

TEST_F(AuthFixture, WithoutAStoredSessionTheStartUpCheckEndsLoggedOutWithoutAsking) {
    startApp();
    // Right after start the check has not finished, so the status is still unknown.
    EXPECT_EQ(authState().status, AuthStatus::unknown);
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedOut));
    EXPECT_EQ(authState(), AuthState::loggedOut());
    // Without a stored session there is nothing to verify, so the server is never asked.
    EXPECT_EQ(sim.requestCount("DISCOVERY"), 0);
    EXPECT_EQ(sim.requestCount("PING"), 0);
}

TEST_F(AuthFixture, AStoredSessionIsLoggedInBeforeTheConfigurationDownloadEnds) {
    keepSessionOfAnEarlierRun();
    // Holding the configuration back for 1500 ms leaves room to see the login state before the
    // download finishes.
    sim.faults().delay("", "GET_ZRWKP_CONFIGDATA", std::chrono::milliseconds(1500));

    ProviderContainer &providers = startApp();
    EXPECT_EQ(authState().status, AuthStatus::unknown);
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedIn));
    ASSERT_TRUE(authState().user.has_value());
    EXPECT_EQ(authState().user->username.toLower(), username);
    EXPECT_FALSE(configHasServerEntries()) << "the download is still waiting for the server";

    // The download still completes, and it is requested exactly once.
    ASSERT_TRUE(waitUntil([&] { return configHasServerEntries(); }));
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_CONFIGDATA"), 1);
    EXPECT_EQ(providers.read(appSessionProvider)->clientCode, tenant);
}

TEST_F(AuthFixture, AStoredSessionTheServerNoLongerKnowsEndsLoggedOut) {
    keepSessionOfAnEarlierRun();
    // The token kept from the earlier run becomes unknown to the server.
    sim.faults().expireTokens("");
    startApp();
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedOut));
    // Ending logged out also removes the rejected token from the secure store.
    EXPECT_EQ(runTask(secureStore->readToken()), std::nullopt);
}

TEST_F(AuthFixture, AFailedConfigurationDownloadIsReportedAndKeepsTheUserLoggedIn) {
    keepSessionOfAnEarlierRun();
    sim.faults().failRequest("", "GET_ZRWKP_CONFIGDATA", "500", "Fehler");
    startApp();
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedIn));
    // The failed download is reported once, under its own hint.
    EXPECT_EQ(reportsWithHint("preload/loadConfigData"), 1);
    EXPECT_EQ(authState().status, AuthStatus::loggedIn);
}

TEST_F(AuthFixture, ARefusalCarriesTheServersMessageAndIsNotReported) {
    startApp();
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedOut));
    // A wrong password makes the server refuse; the refusal's text lands in error while
    // genericError stays false.
    runTask(auth()->login(tenant, QStringLiteral("wrong password"), false, username));
    const AuthState state = authState();
    EXPECT_EQ(state.status, AuthStatus::loggedOut);
    EXPECT_FALSE(state.busy);
    ASSERT_TRUE(state.error.has_value());
    EXPECT_FALSE(state.genericError);
    // The shorter wait of 500 only gives an unexpected report a chance to arrive.
    EXPECT_EQ(reportsWithHint("login", 500), 0);
}

TEST_F(AuthFixture, ALoginTheDeviceCannotKeepSaysSo) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    startApp();
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedOut));
    // A token one byte longer than the secure store's limit.
    sim.faults().loginWithLongToken("demo", SecureStore::maxValueBytes + 1, 1);
    runTask(auth()->login(tenant, password, true, username));
    const AuthState state = authState();
    EXPECT_EQ(state.status, AuthStatus::loggedOut);
    EXPECT_EQ(state.error, QStringLiteral("Die Anmeldung kann auf diesem Gerät nicht gespeichert werden."));
    // Nothing of the oversized token is kept.
    EXPECT_EQ(runTask(secureStore->readToken()), std::nullopt);
}

TEST_F(AuthFixture, AnyOtherLoginFailureIsGenericAndReportedWithTheHintLogin) {
    startApp();
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedOut));
    // A 500 on discovery is neither a refusal nor a storage or host problem, so it counts as
    // generic.
    sim.faults().httpStatus("", "DISCOVERY", 500);
    runTask(auth()->login(tenant, password, false, username));
    const AuthState state = authState();
    EXPECT_EQ(state.status, AuthStatus::loggedOut);
    EXPECT_FALSE(state.busy);
    EXPECT_FALSE(state.error.has_value());
    EXPECT_TRUE(state.genericError);
    EXPECT_EQ(reportsWithHint("login"), 1);
}

TEST_F(AuthFixture, AnUnencryptedApiHostIsRefusedWithItsOwnMessageAndNotAsked) {
    // Points the API host at a plain http address.
    login_testing::ApiHostOverride elsewhere("http://10.1.2.3:8080");
    startApp();
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedOut));
    runTask(auth()->login(tenant, password, false, username));
    const AuthState state = authState();
    EXPECT_EQ(state.error, QCoreApplication::translate("FailureTexts", "The connection to the portal is not encrypted."));
    EXPECT_FALSE(state.genericError);
    // The host is refused before discovery is ever sent.
    EXPECT_EQ(sim.requestCount("DISCOVERY"), 0);
    EXPECT_EQ(reportsWithHint("login", 500), 0);
}

TEST_F(AuthFixture, LoginSetsTheReportersUserAndLogoutClearsIt) {
    ProviderContainer &providers = startApp();
    ASSERT_TRUE(waitForStatus(AuthStatus::loggedOut));
    // Mixed case on purpose: the report must carry the name as it was typed.
    runTask(auth()->login(tenant, password, false, QStringLiteral("M.Keller")));
    ASSERT_EQ(authState().status, AuthStatus::loggedIn);
    EXPECT_TRUE(configHasServerEntries());

    runTask(reporter->reportError(std::make_exception_ptr(std::runtime_error("probe")), QStringLiteral("probe"), {}));
    ASSERT_EQ(reportsWithHint("probe"), 1);
    EXPECT_TRUE(sim.errorReports().back().contains("M.Keller"));
    EXPECT_TRUE(sim.errorReports().back().contains("\"customercode\":\"demo\""));

    runTask(auth()->logout());
    EXPECT_EQ(authState(), AuthState::loggedOut());
    EXPECT_TRUE(providers.read(appSessionProvider)->token.isEmpty());
    // Cleared so that the count below only sees the report sent after logout.
    sim.clearErrorReports();
    runTask(reporter->reportError(std::make_exception_ptr(std::runtime_error("probe")), QStringLiteral("probe"), {}));
    ASSERT_EQ(reportsWithHint("probe"), 1);
    EXPECT_FALSE(sim.errorReports().back().contains("M.Keller"));
}

} // namespace
