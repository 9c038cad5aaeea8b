/*
 * Tests that server refusals met by ApiClient are reported. The fake HTTP client returns refusal
 * XML, and the started service sends it to the collector as a plain message event tagged with the
 * response code and request type. Locked-month and login refusals are not reported.
 */
#include "infrastructure/network/api_client.h"
#include "infrastructure/network/requests/request_get_activity.h"
#include "infrastructure/network/requests/request_login.h"

#include "infrastructure/network/fake_http_client.h"
#include "support/qstring_printing.h"
#include "sentry_test_support.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

// For example, refusal("500", "Fehler") gives a response whose code is 500 and whose message is
// Fehler.
QByteArray refusal(const char *code, const char *message) {
    return QByteArray("<response><response_code>") + code + "</response_code><response_message>" + message +
           "</response_message></response>";
}

class ServerRefusalReporting : public ::testing::Test {
protected:
    EnvelopeCollector collector;
    StartedService sentry{optionsFor(collector.dsn())};
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    ApiClient client{std::make_shared<AppSession>(), http};
};

TEST_F(ServerRefusalReporting, RefusalArrivesAsOneMessageWithCodeAndRequestType) {
    http->answer(refusal("500", "Fehler"));

    // The outcome of send is not checked here; only the report matters.
    runTask(client.send(RequestGetActivity(QStringLiteral("a-1"))));

    ASSERT_TRUE(collector.waitFor(1));
    collector.settle();
    ASSERT_EQ(collector.envelopes.size(), 1);
    const CollectedEnvelope &envelope = collector.envelopes[0];
    EXPECT_EQ(envelope.itemType, "event");
    EXPECT_EQ(envelope.payload.value("message").toObject().value("formatted").toString(), "Fehler");
    // A refusal is sent as a message, not as an exception.
    EXPECT_FALSE(envelope.payload.contains("exception"));
    EXPECT_EQ(tag(envelope, "response_code"), "500");
    EXPECT_EQ(tag(envelope, "request_type"), "GET_ZRWKP_ACTIVITY");
}

TEST_F(ServerRefusalReporting, LockedMonthAndLoginRefusalsSendNothing) {
    http->answer(refusal("423", "abgerechnet"));
    // A 423 refusal for a locked, already billed month, then a refusal for the login request.
    http->answer(refusal("500", "falsches Passwort"));

    runTask(client.send(RequestGetActivity(QStringLiteral("a-1"))));
    runTask(client.send(RequestLogin(Person{})));

    // settle gives a report that should not come the time to arrive anyway.
    collector.settle();
    EXPECT_TRUE(collector.envelopes.isEmpty());
}

} // namespace
