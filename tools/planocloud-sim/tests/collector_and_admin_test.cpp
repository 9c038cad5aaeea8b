#include "sim_client.h"

#include "planocloud_sim/admin.h"

namespace simtest {
namespace {

using CollectorAndAdminTest = SimulatorTest;

TEST_F(CollectorAndAdminTest, ErrorReportEnvelopesAreKeptWithTheirItems) {
    const std::string event = R"({"event_id":"0af5","message":"PlanoCloudException(500): Fehler","tags":{"hinweis":"request:GET_ZRWKP_JOBLIST"}})";
    // Envelope format: a header line carrying the dsn, then for each item a header line followed
    // by its payload line. The event header gives length = event.size(), so the payload is read by
    // byte count. The session item has no length, so its payload ends at the newline.
    const std::string body = R"({"event_id":"0af5","dsn":")" + sim.errorReportDsn() + "\"}\n"
                           + R"({"type":"event","length":)" + std::to_string(event.size()) + "}\n" + event + "\n"
                           + R"({"type":"session"})" + "\n" + R"({"status":"ok"})" + "\n";
    httplib::Headers headers = {{"X-Sentry-Auth", "Sentry sentry_key=simulatorkey, sentry_version=7"}};
    const auto result = client->Post("/api/1/envelope/", headers, body, "application/x-sentry-envelope");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const auto reports = sim.errorReports();
    // One posted envelope becomes exactly one report, carrying both of its items.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].project, "1");
    EXPECT_EQ(reports[0].endpoint, "envelope");
    EXPECT_NE(reports[0].auth.find("simulatorkey"), std::string::npos);
    ASSERT_EQ(reports[0].items.size(), 2u);
    EXPECT_EQ(reports[0].items[0].type, "event");
    EXPECT_EQ(reports[0].items[0].payload, event);
    EXPECT_EQ(reports[0].items[1].type, "session");
    // contains searches the stored report, so a tag value nested inside the event payload is
    // found.
    EXPECT_TRUE(reports[0].contains("request:GET_ZRWKP_JOBLIST"));
    sim.clearErrorReports();
    EXPECT_TRUE(sim.errorReports().empty());
}

TEST_F(CollectorAndAdminTest, TheCollectorKeepsTheNewestThousandReports) {
    // After 1005 posts only the newest 1000 remain, so reports 0 to 4 are dropped and the oldest
    // kept is report 5. The closing quote in "report 5\"" keeps "report 50" and similar from
    // matching.
    for (int i = 0; i < 1005; ++i) {
        const auto result = client->Post("/api/1/store/", "{\"message\":\"report " + std::to_string(i) + "\"}",
                                         "application/json");
        ASSERT_TRUE(result);
    }
    const auto reports = sim.errorReports();
    ASSERT_EQ(reports.size(), 1000u);
    EXPECT_TRUE(reports.front().contains("report 5\""));
    EXPECT_TRUE(reports.back().contains("report 1004\""));
}

TEST_F(CollectorAndAdminTest, AdminRequestsWithoutTheHeaderOrForAnotherHostAreRefused) {
    const httplib::Params params = {{"tenant", "demo"}, {"key", "zrwkp.x"}, {"value", "1"}};
    const auto status = [&](const httplib::Headers &headers) {
        const auto result = client->Post("/admin/config", headers, params);
        return result ? result->status : 0;
    };
    const std::string port = std::to_string(sim.port());
    EXPECT_EQ(status({}), 403);
    // The admin header must carry "1"; any other value is refused like a missing header.
    EXPECT_EQ(status({{planocloud::adminHeaderName, "0"}}), 403);
    // A page of another site whose name resolves to the loopback still names its own host.
    EXPECT_EQ(status({{planocloud::adminHeaderName, "1"}, {"Host", "evil.example:" + port}}), 403);
    EXPECT_EQ(status({{planocloud::adminHeaderName, "1"}, {"Host", "127.0.0.1.evil.example"}}), 403);
    // Reading reports is guarded the same way: a plain GET without the header gets 403.
    const auto reports = client->Get("/admin/error-reports");
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->status, 403);
    // None of the refused posts above may have written the config value.
    EXPECT_FALSE(sim.admin().config("demo", "zrwkp.x").has_value());

    EXPECT_EQ(status({{planocloud::adminHeaderName, "1"}, {"Host", "localhost:" + port}}), 200);
    EXPECT_EQ(status({{planocloud::adminHeaderName, "1"}, {"Host", "[::1]:" + port}}), 200);
    // Without an explicit Host, the client sends its own loopback host, and the request is
    // accepted.
    EXPECT_EQ(status({{planocloud::adminHeaderName, "1"}}), 200);
}

TEST_F(CollectorAndAdminTest, AdminRequestsOnLoopbackChangeWhatTheNextRequestSees) {
    const auto admin = [&](const std::string &path, const httplib::Params &params) {
        const auto result = client->Post(path.c_str(), {{planocloud::adminHeaderName, "1"}}, params);
        return result ? result->status : 0;
    };
    EXPECT_EQ(admin("/admin/config", {{"tenant", "demo"}, {"key", "ZRWKP.Planotime.AllowNew"}, {"value", "1"}}), 200);
    EXPECT_EQ(admin("/admin/rights", {{"tenant", "demo"}, {"user", "l.braun"}, {"sales", "1"}}), 200);
    EXPECT_EQ(admin("/admin/closed-months", {{"tenant", "demo"}, {"month", "2030-01"}, {"closed", "1"}}), 200);
    EXPECT_EQ(admin("/admin/faults", {{"tenant", "demo"}, {"type", "PING"}, {"kind", "envelope"}, {"code", "500"},
                                      {"message", "Fehler"}, {"times", "1"}}),
              200);
    // An unknown tenant and an unknown fault kind are both answered 400 instead of being stored.
    EXPECT_EQ(admin("/admin/config", {{"tenant", "gibtsnicht"}, {"key", "a"}, {"value", "b"}}), 400);
    EXPECT_EQ(admin("/admin/faults", {{"type", "PING"}, {"kind", "erdbeben"}}), 400);

    EXPECT_EQ(sim.admin().config("demo", "ZRWKP.Planotime.AllowNew"), "1");
    EXPECT_TRUE(sim.admin().rights("demo", "l.braun").sales);
    EXPECT_TRUE(sim.admin().isMonthClosed("demo", 2030, 1));

    loginAs("l.braun");
    // The PING fault armed through /admin/faults with times=1 turns this answer into code 500.
    EXPECT_EQ(send("PING").code(), "500");
    const Answer config = send("GET_ZRWKP_CONFIGDATA");
    int upperCase = 0;
    // Counts entries whose key matches the exact mixed-case key. Exactly one means the admin value
    // is stored under the key as given and listed once.
    for (const pugi::xml_node entry : config.data().child("configdatalist").children("configdata"))
        upperCase += std::string(entry.child_value("data_key")) == "ZRWKP.Planotime.AllowNew";
    EXPECT_EQ(upperCase, 1);
}

} // namespace
} // namespace simtest
