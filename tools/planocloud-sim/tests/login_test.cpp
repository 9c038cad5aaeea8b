/*
 * Covers tenant discovery and LOGIN against the simulator. Discovery is a GET with the tenant code
 * in the query, and it answers either a portal URL template or an empty body. LOGIN posts an
 * envelope whose data element carries the user name, password and client code. A successful login
 * answers a token in response_data2 and the user's details in the data element.
 */
#include "sim_client.h"

namespace simtest {
namespace {

using LoginTest = SimulatorTest;

TEST_F(LoginTest, DiscoveryAnswersThePortalAddressOfAKnownTenantOnly) {
    // The code "Demo" matches tenant demo regardless of case. The answered URL uses "demo" and
    // keeps the %pv% and %iv% placeholders for the client to fill.
    const auto known = client->Get("/interfaces/planocloud_zrwkp_url.php?code=Demo");
    ASSERT_TRUE(known);
    EXPECT_EQ(known->body, sim.baseUrl() + "/p%pv%/demo/interfaces/planocloud_zrwkp_v%iv%.php");
    const auto unknown = client->Get("/interfaces/planocloud_zrwkp_url.php?code=gibtesnicht");
    ASSERT_TRUE(unknown);
    // An unknown tenant is not an HTTP error: it gets status 200 with an empty body.
    EXPECT_EQ(unknown->status, 200);
    EXPECT_EQ(unknown->body, "");
    // Both lookups are recorded, the unknown one under the code exactly as sent.
    EXPECT_EQ(sim.requestCount("DISCOVERY"), 2);
    EXPECT_EQ(sim.lastRequest("DISCOVERY")->tenant, "gibtesnicht");
}

TEST_F(LoginTest, LoginIssuesATokenAndAnswersTheUser) {
    // The user name matches regardless of case; the answer reports it as "m.keller".
    const Answer answer = login("M.Keller", "Keller-2024!");
    ASSERT_EQ(answer.code(), "200") << answer.body;
    // A successful login carries a 64-character token.
    EXPECT_EQ(answer.field("response_data2").size(), 64u);
    const pugi::xml_node user = answer.data();
    EXPECT_STREQ(user.child_value("userid"), "17");
    EXPECT_STREQ(user.child_value("clientuserid"), "1017");
    EXPECT_STREQ(user.child_value("username"), "m.keller");
    EXPECT_STREQ(user.child_value("fullname"), "Markus Keller");
    EXPECT_STREQ(user.child_value("allowplanotime"), "1");
    EXPECT_STREQ(user.child_value("allowsales"), "1");
    EXPECT_STREQ(user.child_value("allowservice"), "1");
    EXPECT_STREQ(user.child_value("presencecostcarrierenabled"), "1");
    EXPECT_STREQ(user.child_value("clientcompanyname"), "Rheintal Industrieservice GmbH");
    EXPECT_FALSE(std::string(user.child_value("clientcompanylogo")).empty());
    EXPECT_TRUE(user.child("defaultdatabasekey"));
}

TEST_F(LoginTest, RefusedLoginsCarryAMessageAndNoToken) {
    struct Case {
        std::string user, password, tenant, code;
    };
    // A wrong password and an unknown user give 403. A known user at a tenant that does not know
    // them also gives 403. An unknown tenant gives 404.
    for (const Case &c : {Case{"m.keller", "falsch", "demo", "403"}, Case{"niemand", "Keller-2024!", "demo", "403"},
                          Case{"m.keller", "Keller-2024!", "nord", "403"},
                          Case{"m.keller", "Keller-2024!", "unbekannt", "404"}}) {
        // Posted by hand to the v1 portal path with an empty token, because no session exists yet.
        const Answer answer = postTo("/interfaces/planocloud_zrwkp_v1.php",
                                     envelope("LOGIN", "", c.tenant, [&](pugi::xml_node request) {
                                         pugi::xml_node data = request.append_child("data");
                                         add(data, "username", c.user);
                                         add(data, "password", c.password);
                                         add(data, "clientcode", c.tenant);
                                     }));
        EXPECT_EQ(answer.code(), c.code) << c.user << "@" << c.tenant;
        EXPECT_FALSE(answer.message().empty());
        EXPECT_EQ(answer.field("response_data2"), "");
    }
}

} // namespace
} // namespace simtest
