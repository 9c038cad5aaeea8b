/*
 * Runs LoginService against the fixture's simulated server, fresh database file and in-memory
 * secure store, covering login, start-up restore, configuration download and logout. Each test
 * either logs in and then inspects the session, the secure store and the config table, or arms a
 * fault on the simulator before a call and checks that the failed call leaves those three as they
 * were. Faults given a count of 1 hit only the next matching request. Faults without a count last
 * until sim.faults().clear(), which the case loops call at the start of each case. Every login in
 * a test writes into the same session object, so a later login replaces the earlier token.
 */
#include "login_fixture.h"

#include "infrastructure/network/api_client.h"
#include "infrastructure/network/requests/request_ping.h"
#include "infrastructure/network/server_exceptions.h"
#include "platform/http/http_errors.h"
#include "platform/services/package_info.h"

namespace login_testing {
namespace {

using LoginServiceTest = LoginFixture;

TEST_F(LoginServiceTest, LoginKeepsThePasswordOnlyWhileTheUserAsks) {
    const CurrentUser user = login(true);

    // The name comes back in lower case as the server knows it, although it was typed as
    // "M.Keller".
    EXPECT_EQ(user.username, QStringLiteral("m.keller"));
    EXPECT_EQ(user.fullName, text(demoLogin().fullName));
    EXPECT_TRUE(user.allowPlanoTime && user.allowSales && user.allowService);
    EXPECT_NE(user.userId, 0);

    EXPECT_EQ(session->portalUrl, text(sim.portalUrl("demo")));
    EXPECT_EQ(session->clientCode, tenant);
    EXPECT_EQ(session->appVersion, BuildPackageInfo().versionName());
    EXPECT_FALSE(session->token.isEmpty());
    // The token is held twice, in the session and in the secure store, and both copies must match.
    EXPECT_EQ(storedToken(), session->token);
    // Only the session keeps the name as typed; the config entry below keeps the server's
    // spelling.
    EXPECT_EQ(session->username, QStringLiteral("M.Keller")); // as typed
    EXPECT_TRUE(session->saveCredentials);
    EXPECT_EQ(session->password, password);
    EXPECT_EQ(storedPassword(), password);

    // lastRequest yields an optional, which is empty if no LOGIN request reached the server.
    const auto sent = sim.lastRequest("LOGIN");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->text("data/username"), "M.Keller");
    EXPECT_EQ(sent->text("data/password"), demoLogin().password);
    EXPECT_EQ(sent->text("data/clientcode"), "demo");
    EXPECT_EQ(text(sent->text("appversion")), BuildPackageInfo().versionName());

    // Each login.* config entry mirrors one CurrentUser field; flags are stored as "1" or "0".
    EXPECT_EQ(config("login.clientcode"), tenant);
    EXPECT_EQ(config("login.username"), QStringLiteral("m.keller")); // as the server knows it
    EXPECT_EQ(config("login.fullname"), user.fullName);
    EXPECT_EQ(config("login.currentuserid"), QString::number(user.userId));
    EXPECT_EQ(config("login.currentclientuserid"), QString::number(user.clientUserId));
    EXPECT_EQ(config("login.currentusertype"), user.userType);
    EXPECT_EQ(config("login.isclientuser"), QStringLiteral("0"));
    EXPECT_EQ(config("login.allowplanotime"), QStringLiteral("1"));
    EXPECT_EQ(config("login.allowsales"), QStringLiteral("1"));
    EXPECT_EQ(config("login.allowservice"), QStringLiteral("1"));
    EXPECT_EQ(config("login.presencecostcarrierenabled"), user.presenceCostCarrierEnabled ? "1" : "0");
    EXPECT_EQ(config("login.presencecostcarrier"), QString::number(user.presenceCostCarrier));
    EXPECT_EQ(config("login.clientcompanyname"), user.clientCompanyName);
    EXPECT_EQ(config("login.clientcompanylogo"), user.clientCompanyLogo);
    EXPECT_EQ(config("login.savecredentials"), QStringLiteral("1"));

    const QString firstToken = session->token;
    // A second login with save set to false gets a new token. It also removes the kept password
    // from both the session and the secure store and records savecredentials as "0".
    login(false);
    EXPECT_NE(session->token, firstToken);
    EXPECT_EQ(storedToken(), session->token);
    EXPECT_FALSE(session->saveCredentials);
    EXPECT_TRUE(session->password.isEmpty());
    EXPECT_EQ(storedPassword(), std::nullopt);
    EXPECT_EQ(config("login.savecredentials"), QStringLiteral("0"));
}

TEST_F(LoginServiceTest, ARefusedLoginCarriesTheServerMessageAndKeepsTheSession) {
    login(true);
    const QString token = session->token;

    struct Case {
        const char *what;
        std::function<void()> fault;
        QString password;
        std::function<void(const QString &)> checkMessage;
    };
    // Builds a check that compares the refusal's message with a fixed text.
    const auto says = [](QString expected) {
        return [expected](const QString &message) { EXPECT_EQ(message, expected); };
    };
    // The wrong-password case needs no fault, because the server refuses on its own. The other
    // faults apply to one request only, so the next case starts against a normal server.
    const Case cases[] = {
        {"wrong password", [] {}, QStringLiteral("falsch"),
         [](const QString &message) { EXPECT_FALSE(message.isEmpty()); }},
        {"refusal", [&] { sim.faults().failRequest("demo", "LOGIN", "403", "Konto gesperrt", 1); }, password,
         says(QStringLiteral("Konto gesperrt"))},
        {"refusal without message", [&] { sim.faults().failRequest("demo", "LOGIN", "500", "", 1); },
         password, says(QString())},
        {"200 without token", [&] { sim.faults().loginWithoutToken("demo", 1); }, password,
         [](const QString &) {}},
    };
    // All cases run after one successful login, so each refusal is checked against that login's
    // token and password.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.fault();
        try {
            runTask(service->performLogin(tenant, c.password, true, QStringLiteral("m.keller")));
            // Reached only if performLogin returned without throwing.
            ADD_FAILURE() << "the login was accepted";
        } catch (const PlanoCloudLoginException &refusal) {
            // The check runs only when PlanoCloudLoginException is thrown. Any other exception
            // type escapes the loop and fails the test.
            c.checkMessage(refusal.message());
        }
        // A refused login changes nothing: the session, the secure store and the kept password
        // still hold the first login's values.
        EXPECT_EQ(session->token, token);
        EXPECT_EQ(storedToken(), token);
        EXPECT_EQ(storedPassword(), password);
    }
}

TEST_F(LoginServiceTest, ATokenTooLargeForTheSecureStoreFailsTheLoginBeforeAnythingIsKept) {
    // The server hands out a token one byte longer than SecureStore::maxValueBytes.
    sim.faults().loginWithLongToken("demo", SecureStore::maxValueBytes + 1, 1);
    EXPECT_THROW(login(true), LoginNotStorableException);
    EXPECT_TRUE(session->token.isEmpty());
    EXPECT_FALSE(session->saveCredentials);
    EXPECT_TRUE(session->password.isEmpty());
    EXPECT_EQ(storedToken(), std::nullopt);
    EXPECT_EQ(storedPassword(), std::nullopt);
    // The config entries are absent, not empty, so the size check runs before anything is written
    // to the database.
    EXPECT_EQ(config("login.username"), QStringLiteral("<absent>"));
    EXPECT_EQ(config("login.savecredentials"), QStringLiteral("<absent>"));

    // At the limit itself the login goes through.
    sim.faults().loginWithLongToken("demo", SecureStore::maxValueBytes, 1);
    // The boundary itself is accepted: a token of exactly maxValueBytes is kept in full and
    // stored.
    login(true);
    EXPECT_EQ(session->token.size(), SecureStore::maxValueBytes);
    EXPECT_EQ(storedToken(), session->token);
}

TEST_F(LoginServiceTest, TheDiscoveryDecidesThePortalAndItsFailurePropagates) {
    // With no portal address for the tenant, the discovery falls back to the server's default
    // portal.
    sim.admin().setPortalAddress("demo", "");
    login(false);
    EXPECT_EQ(session->portalUrl, text(sim.defaultPortalUrl()));

    // Cleared so that the LOGIN count below covers only the login attempted under the fault.
    sim.clearReceivedRequests();
    sim.faults().httpStatus("demo", "DISCOVERY", 503);
    // A 503 from the discovery surfaces as HttpStatusException, and the login request is never
    // sent.
    EXPECT_THROW(login(false), HttpStatusException);
    EXPECT_EQ(sim.requestCount("LOGIN"), 0);
}

TEST_F(LoginServiceTest, TheStartUpCheckWithoutAStoredSessionSendsNothing) {
    // Nothing stored at all gives no user.
    EXPECT_EQ(runTask(service->checkLoggedIn()), std::nullopt);

    // A token alone is not enough, because login.clientcode is still missing.
    runTask(secureStore->writeToken(QStringLiteral("token-without-tenant")));
    EXPECT_EQ(runTask(service->checkLoggedIn()), std::nullopt);

    // A client code with an empty token also gives no user.
    runTask(database->setConfig(QStringLiteral("login.clientcode"), tenant));
    runTask(secureStore->writeToken(QString()));
    EXPECT_EQ(runTask(service->checkLoggedIn()), std::nullopt);

    // None of the three checks contacts the server or fills in a portal.
    EXPECT_TRUE(sim.receivedRequests().empty());
    EXPECT_TRUE(session->portalUrl.isEmpty());
}

TEST_F(LoginServiceTest, TheStartUpCheckRestoresAStoredSession) {
    const CurrentUser loggedIn = login(true);
    // Makes the cached name stale, so that the restore is shown to overwrite it from the server's
    // data.
    runTask(database->setConfig(QStringLiteral("login.fullname"), QStringLiteral("stale")));

    // The next start: a fresh session over the same stores.
    auto restarted = std::make_shared<AppSession>();
    // A new service over the same database and secure store stands in for the app's next start.
    LoginService startUp(restarted, database, secureStore);
    sim.clearReceivedRequests();
    // The restore pings with the stored token and then fetches the login data once, which the
    // checks on PING and LOGINDATA below confirm.
    const std::optional<CurrentUser> user = runTask(startUp.checkLoggedIn());

    ASSERT_TRUE(user);
    // The restored user equals the one returned by the original login, field for field.
    EXPECT_EQ(*user, loggedIn);
    EXPECT_EQ(restarted->token, session->token);
    EXPECT_EQ(restarted->clientCode, tenant);
    EXPECT_EQ(restarted->portalUrl, text(sim.portalUrl("demo")));
    EXPECT_EQ(restarted->username, QStringLiteral("m.keller"));
    EXPECT_TRUE(restarted->saveCredentials);
    EXPECT_EQ(restarted->password, password);
    EXPECT_EQ(restarted->appVersion, BuildPackageInfo().versionName());
    EXPECT_EQ(text(sim.lastRequest("PING")->token), session->token);
    EXPECT_EQ(sim.requestCount("LOGINDATA"), 1);
    EXPECT_EQ(config("login.fullname"), loggedIn.fullName);
}

// Each case logs in afresh, breaks one step of the start-up check, and states whether the token
// must survive. Only the 401 case drops it.
TEST_F(LoginServiceTest, AFailedStartUpCheckForgetsTheTokenOnlyOnA401ToThePing) {
    struct Case {
        const char *what;
        std::function<void()> fault;
        bool tokenKept;
    };
    const Case cases[] = {
        {"ping 500", [&] { sim.faults().failRequest("demo", "PING", "500", "Fehler"); }, true},
        {"ping 401", [&] { sim.faults().expireTokens("demo"); }, false},
        {"ping malformed", [&] { sim.faults().malformedXml("demo", "PING"); }, true},
        {"login data 500", [&] { sim.faults().failRequest("demo", "LOGINDATA", "500", "Fehler"); }, true},
        {"login data empty", [&] { sim.faults().emptyBody("demo", "LOGINDATA"); }, true},
        {"discovery down", [&] { sim.faults().httpStatus("demo", "DISCOVERY", 503); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The faults in these cases have no count, so the previous case's fault is cleared before
        // logging in again.
        sim.faults().clear();
        login(true);
        const QString token = session->token;
        // The config copy of the token, kept to compare after the check.
        const QString tokenEntry = config("login.token");
        c.fault();

        // Every fault makes the check return no user, whichever step fails.
        EXPECT_EQ(runTask(service->checkLoggedIn()), std::nullopt);

        EXPECT_EQ(storedToken(), c.tokenKept ? std::optional<QString>(token) : std::nullopt);
        EXPECT_EQ(session->token, c.tokenKept ? token : QString());
        // After a 401 the entry still exists but holds an empty string; config() would return
        // "<absent>" only if it were missing.
        EXPECT_EQ(config("login.token"), c.tokenKept ? tokenEntry : QString());
        // Only the session ends; what prefills the login form stays.
        EXPECT_EQ(storedPassword(), password);
        EXPECT_EQ(config("login.clientcode"), tenant);
        EXPECT_EQ(config("login.username"), QStringLiteral("m.keller"));
    }
}

// Per the checks below, server keys starting with "ZRWKP." or "PlanoTime." in any case are kept,
// and locally they are prefixed with "zr." with their case unchanged. "other.key" and
// "zrwkpx.near" are dropped.
TEST_F(LoginServiceTest, TheConfigurationDownloadKeepsOnlyTheAppsEntries) {
    sim.admin().setConfig("demo", "ZRWKP.Upper.Case", "A");
    sim.admin().setConfig("demo", "PlanoTime.Mixed", "1");
    sim.admin().setConfig("demo", "other.key", "x");
    sim.admin().setConfig("demo", "zrwkpx.near", "n");
    // A local zr.* entry that the server no longer has must disappear, while non-zr entries such
    // as app.locale must stay.
    runTask(database->setConfig(QStringLiteral("zr.zrwkp.stale"), QStringLiteral("old")));
    runTask(database->setConfig(QStringLiteral("app.locale"), QStringLiteral("en")));
    login(false);

    runTask(service->loadConfigData());

    const QMap<QString, QString> entries = runTask(database->getAllConfig());
    EXPECT_EQ(entries.value(QStringLiteral("zr.ZRWKP.Upper.Case")), QStringLiteral("A"));
    // The key is stored only in its original case; no lower-cased copy is added.
    EXPECT_FALSE(entries.contains(QStringLiteral("zr.zrwkp.upper.case")));
    EXPECT_EQ(entries.value(QStringLiteral("zr.PlanoTime.Mixed")), QStringLiteral("1"));
    const std::optional<std::string> seeded = sim.admin().config("demo", "zrwkp.planotime.allownew");
    ASSERT_TRUE(seeded);
    EXPECT_EQ(entries.value(QStringLiteral("zr.zrwkp.planotime.allownew")), text(*seeded));
    EXPECT_FALSE(entries.contains(QStringLiteral("zr.zrwkp.stale")));
    EXPECT_EQ(entries.value(QStringLiteral("app.locale")), QStringLiteral("en"));
    // Scans every key, so a dropped entry is caught under any prefix.
    for (const QString &key : entries.keys()) {
        EXPECT_FALSE(key.contains(QLatin1String("other.key"))) << key.toStdString();
        EXPECT_FALSE(key.contains(QLatin1String("zrwkpx"))) << key.toStdString();
    }

    // Removing a key on the server removes it locally at the next download, while the other
    // entries stay.
    sim.admin().removeConfig("demo", "ZRWKP.Upper.Case");
    runTask(service->loadConfigData());
    EXPECT_EQ(config("zr.ZRWKP.Upper.Case"), QStringLiteral("<absent>"));
    EXPECT_EQ(config("zr.PlanoTime.Mixed"), QStringLiteral("1"));
}

TEST_F(LoginServiceTest, AFailedConfigurationDownloadLeavesTheEntries) {
    login(false);
    runTask(service->loadConfigData());
    const QMap<QString, QString> before = runTask(database->getAllConfig());

    // A one-shot 503 is raised to the caller with the server's code and message.
    sim.faults().failRequest("demo", "GET_ZRWKP_CONFIGDATA", "503", "Wartung", 1);
    try {
        runTask(service->loadConfigData());
        ADD_FAILURE() << "the refusal was not raised";
    } catch (const PlanoCloudException &refusal) {
        EXPECT_EQ(refusal.code(), 503);
        EXPECT_EQ(refusal.message(), QStringLiteral("Wartung"));
    }
    // "200" without data: nothing to replace the entries with.
    sim.faults().failRequest("demo", "GET_ZRWKP_CONFIGDATA", "200", "", 1);
    runTask(service->loadConfigData());

    // After both failed downloads the table is exactly as it was before them.
    EXPECT_EQ(runTask(database->getAllConfig()), before);
}

TEST_F(LoginServiceTest, LogoutEndsTheSessionAndKeepsWhatPrefillsTheForm) {
    login(true);
    const QString token = session->token;

    runTask(service->logout());

    // The logout request carries the token that was current before it.
    EXPECT_EQ(text(sim.lastRequest("LOGOUT")->token), token);
    EXPECT_TRUE(session->token.isEmpty());
    EXPECT_TRUE(session->password.isEmpty()) << "the kept password stays only in the secure store";
    EXPECT_EQ(storedToken(), std::nullopt);
    // The token entry remains in the config table but is emptied.
    EXPECT_EQ(config("login.token"), QString());
    // With saving on, the form data survives logout: tenant, password, the save flag and the
    // server's spelling of the name.
    EXPECT_EQ(runTask(service->savedCredentials()),
              (SavedCredentials{tenant, password, true, QStringLiteral("m.keller")}));
    // The server ended the session as well.
    auto ended = std::make_shared<AppSession>(*session);
    ended->token = token;
    EXPECT_EQ(runTask(ApiClient(ended).send(RequestPing())).responseCode(), QStringLiteral("401"));

    // After a login without saving, logout leaves only the tenant to prefill the form.
    login(false);
    runTask(service->logout());
    EXPECT_EQ(runTask(service->savedCredentials()), (SavedCredentials{tenant, QString(), false, QString()}));
}

TEST_F(LoginServiceTest, LogoutEndsTheSessionWhateverTheServerAnswers) {
    // Lasting faults of three kinds: an HTTP error, an unreadable body and a server-side 401.
    const std::function<void()> faults[] = {
        [&] { sim.faults().httpStatus("demo", "LOGOUT", 500); },
        [&] { sim.faults().malformedXml("demo", "LOGOUT"); },
        [&] { sim.faults().failRequest("demo", "LOGOUT", "401", "abgelaufen"); },
    };
    for (const auto &fault : faults) {
        sim.faults().clear();
        login(true);
        fault();
        // Whatever the server answers, logout does not throw and always clears the token locally
        // and in the secure store.
        EXPECT_NO_THROW(runTask(service->logout()));
        EXPECT_TRUE(session->token.isEmpty());
        EXPECT_EQ(storedToken(), std::nullopt);
    }
}

} // namespace
} // namespace login_testing
