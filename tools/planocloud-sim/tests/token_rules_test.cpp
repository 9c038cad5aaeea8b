/*
 * Tests how the simulator handles session tokens. Each test logs in through the fixture, which
 * keeps the returned token for later send() calls, then swaps that token or the tenant to probe
 * what the server accepts. The cases cover valid, unknown, empty and other-tenant tokens, logging
 * out one of two sessions, the fault hook that expires a tenant's tokens, a zero lifetime, and
 * rights changed by the admin.
 */
#include "sim_client.h"

namespace simtest {
namespace {

using TokenRulesTest = SimulatorTest;

TEST_F(TokenRulesTest, AValidTokenIsAnsweredAndLoginDataRepeatsIt) {
    loginAs("m.keller");
    EXPECT_EQ(send("PING").code(), "200");
    const Answer loginData = send("LOGINDATA");
    ASSERT_EQ(loginData.code(), "200");
    EXPECT_EQ(loginData.field("response_data2"), token);
    EXPECT_STREQ(loginData.data().child_value("username"), "m.keller");
}

TEST_F(TokenRulesTest, UnknownMissingOrForeignTokensAnswer401) {
    loginAs("p.nordmann", "nord");
    const std::string nordToken = token;
    struct Case {
        const char *name;
        std::string token;
        std::string tenant;
    };
    // The "other tenant" case sends a token issued by the nord portal to the demo portal, so its
    // 401 shows that tokens are bound to their tenant.
    for (const Case &c : {Case{"unknown", "0123abcd", "demo"}, Case{"missing", "", "demo"},
                          Case{"other tenant", nordToken, "demo"}}) {
        token = c.token;
        const Answer answer = send("GET_ZRWKP_CONFIGDATA", {}, c.tenant);
        EXPECT_EQ(answer.code(), "401") << c.name;
        EXPECT_FALSE(answer.message().empty()) << c.name;
        // A 401 answer carries a message but no data element.
        EXPECT_FALSE(answer.data()) << c.name;
    }
}

TEST_F(TokenRulesTest, LogoutEndsTheTokenButNotOtherSessions) {
    loginAs("m.keller");
    const std::string first = token;
    loginAs("m.keller");
    const std::string second = token;
    // Reassigning the fixture's token makes send() use the first session while the second stays
    // open.
    token = first;
    EXPECT_EQ(send("LOGOUT").code(), "200");
    EXPECT_EQ(send("PING").code(), "401");
    token = second;
    EXPECT_EQ(send("PING").code(), "200");
}

TEST_F(TokenRulesTest, ExpiringTokensAffectsOnlyTheTenantAndTokensIssuedBefore) {
    loginAs("p.nordmann", "nord");
    const std::string nordToken = token;
    loginAs("m.keller");
    // Only tokens issued before this call are expected to end, and only for this tenant.
    sim.faults().expireTokens("DEMO");
    EXPECT_EQ(send("PING").code(), "401");
    token = nordToken;
    EXPECT_EQ(send("PING", {}, "nord").code(), "200");
    loginAs("m.keller");
    EXPECT_EQ(send("PING").code(), "200");
}

TEST_F(TokenRulesTest, ATokenEndsWithItsLifetime) {
    planocloud::SimulatorOptions options = testOptions();
    options.tokenLifetime = std::chrono::seconds(0);
    planocloud::Simulator shortLived(options);
    shortLived.start();
    httplib::Client shortClient(shortLived.baseUrl());
    const auto post = [&](const std::string &body) {
        // The fixture's client points at sim, so this server gets its own client.
        return toAnswer(shortClient.Post("/interfaces/planocloud_zrwkp_v1.php", body, "application/xml"));
    };
    const Answer login = post(envelope("LOGIN", "", "demo", [](pugi::xml_node request) {
        pugi::xml_node data = request.append_child("data");
        add(data, "username", "s.wagner");
        add(data, "password", "Wagner-2024!");
        add(data, "clientcode", "demo");
    }));
    ASSERT_EQ(login.code(), "200");
    EXPECT_EQ(post(envelope("PING", login.field("response_data2"), "demo", {})).code(), "401");
}

TEST_F(TokenRulesTest, RightsChangedByTheAdminApplyToTheNextRequest) {
    loginAs("m.keller");
    // The flags are read back below as allowplanotime, allowsales and allowservice, in that order.
    sim.admin().setRights("demo", "m.keller", {false, true, false});
    const Answer loginData = send("LOGINDATA");
    const pugi::xml_node user = loginData.data();
    EXPECT_STREQ(user.child_value("allowplanotime"), "0");
    EXPECT_STREQ(user.child_value("allowsales"), "1");
    EXPECT_STREQ(user.child_value("allowservice"), "0");
}

} // namespace
} // namespace simtest
