/*
 * Switches faults on through sim.faults() and checks how the following answers change. SetUp logs
 * in as m.keller of tenant demo. Each test then arms a fault by tenant, request type and usually
 * an answer count, sends requests, and inspects the code, message, HTTP status or raw body. A
 * counted fault is used up only by answers it matches, so the order of sends inside a test decides
 * which request sees which fault.
 */
#include "sim_client.h"

#include <chrono>

namespace simtest {
namespace {

class FaultsTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        loginAs("m.keller");
    }

    Answer configData() { return send("GET_ZRWKP_CONFIGDATA"); }
};

TEST_F(FaultsTest, AFailedRequestAnswersTheCodeAndMessageForItsTenantAndTypeOnly) {
    // The fault matches only tenant demo and type GET_ZRWKP_CONFIGDATA. A PING of the same
    // session, and the same request by tenant nord, answer 200.
    sim.faults().failRequest("demo", "GET_ZRWKP_CONFIGDATA", "500", "Fehler");
    const Answer failed = configData();
    EXPECT_EQ(failed.code(), "500");
    EXPECT_EQ(failed.message(), "Fehler");
    EXPECT_FALSE(failed.data());
    EXPECT_EQ(send("PING").code(), "200");
    loginAs("p.nordmann", "nord");
    EXPECT_EQ(send("GET_ZRWKP_CONFIGDATA", {}, "nord").code(), "200");
}

TEST_F(FaultsTest, AFaultWithACountEndsAfterThatManyAnswersAndClearEndsTheRest) {
    // Empty tenant and type match the requests of this test, config and PING alike. With a count
    // of 2, the config request and the first PING use it up, so the second PING falls through to
    // the demo PING fault and answers 423.
    sim.faults().failRequest("", "", "401", "Token abgelaufen", 2);
    sim.faults().failRequest("demo", "PING", "423", "gesperrt");
    EXPECT_EQ(configData().code(), "401");
    EXPECT_EQ(send("PING").code(), "401");
    EXPECT_EQ(send("PING").code(), "423");
    // The wildcard fault is exhausted and 423 covers only PING, so config answers normally.
    EXPECT_EQ(configData().code(), "200");
    // The tenant passed to clear is matched without regard to case: "DEMO" removes demo's
    // uncounted PING fault.
    sim.faults().clear("DEMO");
    EXPECT_EQ(send("PING").code(), "200");
}

TEST_F(FaultsTest, ALoginCanSucceedWithoutAToken) {
    // Count 1: only the first login is answered without a token, and the next one carries one
    // again.
    sim.faults().loginWithoutToken("demo", 1);
    const Answer first = login("m.keller", "Keller-2024!");
    EXPECT_EQ(first.code(), "200");
    EXPECT_EQ(first.field("response_data2"), "");
    EXPECT_STREQ(first.data().child_value("username"), "m.keller");
    EXPECT_FALSE(login("m.keller", "Keller-2024!").field("response_data2").empty());
}

TEST_F(FaultsTest, BrokenAnswersComeAsSwitched) {
    sim.faults().htmlEscaped("demo", "GET_ZRWKP_CONFIGDATA", 1);
    const Answer escaped = configData();
    // rfind with position 0 is a prefix test: the whole envelope arrives HTML-escaped, declaration
    // included.
    ASSERT_EQ(escaped.body.rfind("&lt;?xml", 0), 0u) << escaped.body.substr(0, 40);
    std::string repaired = escaped.body;
    // "&amp;" is replaced last so that exactly one level of escaping is undone. A literal
    // "&amp;lt;" then ends as "&lt;" rather than "<".
    for (const auto &[from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                   {"&#39;", "'"}, {"&amp;", "&"}}) {
        // The search resumes after the inserted text, so a replacement is never scanned again.
        for (auto at = repaired.find(from); at != std::string::npos; at = repaired.find(from, at + to.size()))
            repaired.replace(at, from.size(), to);
    }
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(repaired.c_str()));
    EXPECT_STREQ(document.document_element().child_value("response_code"), "200");
    EXPECT_TRUE(document.document_element().child("data").child("configdatalist"));

    sim.faults().malformedXml("demo", "GET_ZRWKP_CONFIGDATA", 1);
    const Answer malformed = configData();
    EXPECT_EQ(malformed.status, 200);
    // Malformed XML still comes with HTTP 200; only parsing the body fails.
    EXPECT_FALSE(malformed.parsed);

    sim.faults().trailingText("demo", "GET_ZRWKP_CONFIGDATA", 1);
    const Answer trailing = configData();
    EXPECT_EQ(trailing.status, 200);
    EXPECT_NE(trailing.body.find("<response_code>200</response_code>"), std::string::npos);
    ASSERT_NE(trailing.body.find("</response>"), std::string::npos);
    const auto warning = trailing.body.find("<b>Warning</b>");
    ASSERT_NE(warning, std::string::npos);
    // The HTML warning follows the closing </response>, so the envelope itself is intact but the
    // body has trailing text.
    EXPECT_GT(warning, trailing.body.find("</response>"));

    sim.faults().httpStatus("demo", "GET_ZRWKP_CONFIGDATA", 500, 1);
    EXPECT_EQ(configData().status, 500);

    sim.faults().emptyBody("demo", "GET_ZRWKP_CONFIGDATA", 1);
    const Answer empty = configData();
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, "");

    // Every fault in this test was armed with count 1, so after the five faulty answers the sixth
    // is normal.
    EXPECT_EQ(configData().code(), "200");
}

TEST_F(FaultsTest, ADelayHoldsTheAnswerBackThenAnswersNormally) {
    sim.faults().delay("demo", "PING", std::chrono::milliseconds(300), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(send("PING").code(), "200");
    // Measured with steady_clock, so clock adjustments cannot shorten the observed delay below 300
    // ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(FaultsTest, DiscoveryFaultsAndPortalAddresses) {
    const auto discover = [&](const std::string &code) {
        return client->Get(("/interfaces/planocloud_zrwkp_url.php?code=" + code).c_str());
    };
    sim.faults().httpStatus("demo", "DISCOVERY", 503, 1);
    // Discovery can be faulted like any request, under the type name DISCOVERY.
    EXPECT_EQ(discover("demo")->status, 503);
    sim.admin().setPortalAddress("demo", "");
    // With an empty portal address, discovery answers an empty body, while portalUrl falls back to
    // the default address.
    EXPECT_EQ(discover("demo")->body, "");
    EXPECT_EQ(sim.portalUrl("demo"), sim.defaultPortalUrl());
    sim.admin().setPortalAddress("demo", "https://%pv%.portal.example/v%iv%");
    EXPECT_EQ(discover("demo")->body, "https://%pv%.portal.example/v%iv%");
    // Discovery returns the template unchanged, and portalUrl fills in the placeholders: %pv%
    // becomes 2 and %iv% becomes 1 here.
    EXPECT_EQ(sim.portalUrl("demo"), "https://2.portal.example/v1");
}

TEST_F(FaultsTest, UnknownRequestTypesAreRejectedWhenSwitching) {
    // Request type names are checked when a fault is switched on; "GETJOBLIST" is not a known
    // type.
    EXPECT_THROW(sim.faults().failRequest("demo", "GETJOBLIST", "500", "Fehler"), std::invalid_argument);
}

TEST_F(FaultsTest, TheLastEnvelopePerTypeIsKeptForAssertions) {
    sim.clearReceivedRequests();
    send("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [](pugi::xml_node r) { add(r, "date", "2024-03-05"); });
    send("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [](pugi::xml_node r) { add(r, "date", "2024-03-06"); });
    const auto last = sim.lastRequest("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text("date"), "2024-03-06");
    EXPECT_EQ(last->text("appid"), "ZRWKP");
    EXPECT_EQ(last->tenant, "demo");
    EXPECT_EQ(last->token, token);
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 2);
    // After clearReceivedRequests only the two detail requests were sent, so PING has no entry and
    // no last request.
    EXPECT_EQ(sim.receivedRequests().count("PING"), 0u);
    EXPECT_FALSE(sim.lastRequest("PING"));
}

} // namespace
} // namespace simtest
