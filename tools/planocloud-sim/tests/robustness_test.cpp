/*
 * Sends malformed, oversized and misaddressed requests, many concurrent requests and a delayed
 * request to the simulator, and checks how it answers and how it stops. Malformed requests are
 * expected to get an envelope with a code and a message under HTTP 200. The oversized body is
 * expected to get HTTP 413.
 */
#include "sim_client.h"

#include <atomic>
#include <thread>
#include <vector>

namespace simtest {
namespace {

using RobustnessTest = SimulatorTest;

TEST_F(RobustnessTest, MalformedRequestsAreAnsweredWithAnErrorEnvelope) {
    struct Case {
        const char *name;
        std::string body;
        std::string code;
    };
    // Builds 200000 opening <a> tags, then PING, then 200000 closing tags: 600000 plus 4 plus
    // 800000 gives 1400004 characters inside request_type.
    std::string nested;
    for (int depth = 0; depth < 200000; ++depth)
        nested += "<a>";
    nested += "PING";
    for (int depth = 0; depth < 200000; ++depth)
        nested += "</a>";
    for (const Case &c : {
             Case{"empty", "", "400"},
             Case{"not xml", "hallo welt", "400"},
             Case{"truncated", "<request><request_type>PING</request_type><token>", "400"},
             Case{"other root", "<anfrage><request_type>PING</request_type></anfrage>", "400"},
             Case{"entity bomb", "<!DOCTYPE r [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                                 "<request><request_type>&b;</request_type></request>", "400"},
             Case{"unknown type", envelope("GET_ZRWKP_NICHTS", "", "demo", {}), "400"},
             Case{"deeply nested", "<request><request_type>" + nested + "</request_type></request>", "400"},
             Case{"no type", envelope("", "", "demo", {}), "400"},
         }) {
        const Answer answer = postTo("/interfaces/planocloud_zrwkp_v1.php", c.body);
        // Errors come back with HTTP 200, so only the envelope code tells the cases apart.
        EXPECT_EQ(answer.status, 200) << c.name;
        ASSERT_TRUE(answer.parsed) << c.name << ": " << answer.body;
        EXPECT_EQ(answer.code(), c.code) << c.name;
        EXPECT_FALSE(answer.message().empty()) << c.name;
    }
}

TEST_F(RobustnessTest, AnOversizedBodyIsRefusedWithAnEnvelope) {
    planocloud::SimulatorOptions options = testOptions();
    // A separate simulator with a 4096-byte limit, so a 100000-character padding element is over
    // it while a bare PING is under it.
    options.maxBodyBytes = 4096;
    planocloud::Simulator small(options);
    small.start();
    httplib::Client smallClient(small.baseUrl());
    const std::string body = envelope("PING", "", "demo", [](pugi::xml_node request) {
        add(request, "padding", std::string(100000, 'x'));
    });
    const Answer answer = toAnswer(smallClient.Post("/interfaces/planocloud_zrwkp_v1.php", body, "application/xml"));
    EXPECT_EQ(answer.status, 413);
    ASSERT_TRUE(answer.parsed) << answer.body;
    EXPECT_EQ(answer.code(), "413");
    // The same client still gets an envelope after the refusal. A PING with an empty token is
    // answered with code 401.
    EXPECT_EQ(toAnswer(smallClient.Post("/interfaces/planocloud_zrwkp_v1.php", envelope("PING", "", "demo", {}),
                                        "application/xml"))
                  .code(),
              "401");
}

TEST_F(RobustnessTest, PortalAddressesMustCarryTheReplacedVersions) {
    // %25 is an encoded percent sign, so this path still holds the placeholders unreplaced and
    // must get HTTP 404.
    const std::string literal = "/p%25pv%25/demo/interfaces/planocloud_zrwkp_v%25iv%25.php";
    EXPECT_EQ(client->Post(literal.c_str(), envelope("PING", "", "demo", {}), "application/xml")->status, 404);
    EXPECT_EQ(client->Post("/p3/demo/interfaces/planocloud_zrwkp_v1.php", envelope("PING", "", "demo", {}),
                           "application/xml")
                  ->status,
              404);
    // This path gets an envelope rather than a 404, with code 400 for an envelope naming demo.
    const Answer otherTenant = postTo("/p2/nord/interfaces/planocloud_zrwkp_v1.php", envelope("PING", "", "demo", {}));
    EXPECT_EQ(otherTenant.code(), "400");
}

TEST_F(RobustnessTest, ConcurrentClientsAreAllAnswered) {
    loginAs("m.keller");
    // 8 threads times 15 requests gives 120, the total both checks below expect.
    constexpr int threads = 8;
    constexpr int requestsPerThread = 15;
    std::atomic<int> ok{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // Each thread makes its own httplib::Client instead of sharing the fixture's client.
            httplib::Client own(sim.baseUrl());
            for (int i = 0; i < requestsPerThread; ++i) {
                // (t + i) % 2 alternates the kinds: for t 0, i 0 sends LOGINDATA and i 1 sends
                // GET_ZRWKP_CONFIGDATA.
                const std::string type = (t + i) % 2 ? "GET_ZRWKP_CONFIGDATA" : "LOGINDATA";
                const Answer answer = toAnswer(own.Post(portalPath().c_str(), envelope(type, token, "demo", {}),
                                                        "application/xml"));
                if (answer.code() == "200" && answer.data())
                    ++ok;
            }
        });
    }
    for (auto &worker : workers)
        worker.join();
    EXPECT_EQ(ok.load(), threads * requestsPerThread);
    // The simulator's own counts of the two kinds must also sum to 120.
    EXPECT_EQ(sim.requestCount("LOGINDATA") + sim.requestCount("GET_ZRWKP_CONFIGDATA"), threads * requestsPerThread);
}

TEST_F(RobustnessTest, StopCutsAWaitingDelayShort) {
    // Each matching PING is held for 30 seconds, far longer than the 5 seconds allowed below.
    sim.faults().delay("", "PING", std::chrono::seconds(30));
    std::thread caller([&] {
        httplib::Client own(sim.baseUrl());
        own.Post(portalPath().c_str(), envelope("PING", "", "demo", {}), "application/xml");
    });
    // The pause lets the caller's request reach the delay before stop is called.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto before = std::chrono::steady_clock::now();
    sim.stop();
    caller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_FALSE(sim.isRunning());
}

} // namespace
} // namespace simtest
