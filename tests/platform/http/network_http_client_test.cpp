/*
 * Tests NetworkHttpClient against LoopbackServer over real local TCP connections. The tests cover
 * the bodies and headers sent and the encoding of query parameters. They check how failures map
 * onto HttpStatusException, TransportException, ResponseTooLargeException,
 * InsecureConnectionException, TransferStalledException and TransferTimeLimitException, and that
 * redirects are not followed. A client is built from default headers, optionally followed by a
 * stall limit, an overall time limit and a response size limit. Each client is told to clear its
 * connection cache before it goes, the fixture's client in the fixture's destructor.
 */
#include "platform/http/http_errors.h"
#include "platform/http/network_http_client.h"

#include "loopback_server.h"
#include "support/run_task.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QTcpServer>

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

// Default headers of the fixture's client: each request carries this Content-Type unless the call
// gives its own.
const HttpHeaders xmlContent{{"content-type", "application/xml; charset=utf-8"}};

class NetworkHttpClientTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the cache is cleared while
    // client and server still exist.
    ~NetworkHttpClientTest() override { client.clearConnectionCache(); }

    LoopbackServer server;
    NetworkHttpClient client{xmlContent};
};

TEST_F(NetworkHttpClientTest, PostsBodyWithHeadersAndReturnsTheAnswer) {
    server.answer.body = "<response>Grüße</response>";

    const HttpResponse response = runTask(client.postText(
        server.url("/portal"), QStringLiteral("<request>Müller</request>"), {{"x-call", "1"}}));

    EXPECT_EQ(server.lastRequest.method, "POST");
    EXPECT_EQ(server.lastRequest.target, "/portal");
    // The request text goes out as UTF-8, so non-ASCII characters reach the server as their UTF-8
    // bytes.
    EXPECT_EQ(server.lastRequest.body, QStringLiteral("<request>Müller</request>").toUtf8());
    EXPECT_EQ(server.lastRequest.header("content-type"), "application/xml; charset=utf-8");
    EXPECT_EQ(server.lastRequest.header("x-call"), "1");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.text(), QStringLiteral("<response>Grüße</response>"));
    // Response header lookup ignores case; the value is the Content-Type that LoopbackServer
    // always sends.
    EXPECT_EQ(response.header("CONTENT-TYPE"), "text/plain; charset=utf-8");
}

TEST_F(NetworkHttpClientTest, CallHeaderReplacesDefaultHeaderOfTheSameName) {
    runTask(client.post(server.url(), "x", {{"Content-Type", "text/plain"}}));

    EXPECT_EQ(server.lastRequest.header("content-type"), "text/plain");
}

TEST_F(NetworkHttpClientTest, GetEncodesQueryParametersSoThatNoneChangesMeaning) {
    runTask(client.get(server.url("/discover?v=2"), {{"mandant", "a+b c&d=e"}, {"ä", "1"}}, {}));

    EXPECT_EQ(server.lastRequest.method, "GET");
    // The call's parameters are appended to the query already in the URL; +, space, & and = are
    // percent-encoded and a non-ASCII name is sent as percent-encoded UTF-8, since an unencoded +
    // or & would change the parameters the server sees.
    EXPECT_EQ(server.lastRequest.target, "/discover?v=2&mandant=a%2Bb%20c%26d%3De&%C3%A4=1");
}

TEST_F(NetworkHttpClientTest, StatusOutsideSuccessRangeFailsWithItsCode) {
    // 302 is listed with the error codes: a status outside the success range is thrown with its
    // code, redirects included.
    for (const int status : {404, 500, 302}) {
        server.answer.status = status;
        server.answer.reason = "Nope";
        server.answer.body = "body";
        try {
            runTask(client.post(server.url(), "x", {}));
            ADD_FAILURE() << "status " << status << " did not fail";
        } catch (const HttpStatusException &error) {
            EXPECT_EQ(error.statusCode(), status);
        }
    }
}

TEST_F(NetworkHttpClientTest, RefusedConnectionFailsAsTransportError) {
    // A listening probe takes a port and releases it when it goes out of scope, giving a local
    // port that most likely has no listener when the request is made.
    QUrl closedPort;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()));
    }

    try {
        runTask(client.post(closedPort, "x", {}));
        FAIL() << "the call did not fail";
    } catch (const HttpStatusException &) {
        FAIL() << "a refused connection has no HTTP status";
    } catch (const TransportException &error) {
        EXPECT_FALSE(error.message().isEmpty());
    }
}

TEST_F(NetworkHttpClientTest, RedirectIsAFailureAndTheBodyStaysWithTheHostAsked) {
    LoopbackServer elsewhere;
    for (const int status : {301, 302, 307, 308}) {
        server.answer.status = status;
        // Each redirect points at a second local server; had the client followed it, that server
        // would have recorded a request, which the last check rules out.
        server.answer.location = elsewhere.url(QStringLiteral("/collect")).toEncoded();
        try {
            runTask(client.post(server.url(), "password=geheim", {}));
            ADD_FAILURE() << "redirect " << status << " was followed";
        } catch (const HttpStatusException &error) {
            EXPECT_EQ(error.statusCode(), status);
        }
    }
    EXPECT_TRUE(elsewhere.lastRequest.method.isEmpty());
}

TEST_F(NetworkHttpClientTest, AnswerAboveTheSizeLimitFails) {
    // Size limit 1000: a body of exactly 1000 bytes passes and one of 1001 bytes fails, so the
    // limit is inclusive.
    NetworkHttpClient limited({}, NetworkHttpClient::defaultStallLimit, NetworkHttpClient::defaultTimeLimit, 1000);
    server.answer.body = QByteArray(1000, 'a');
    EXPECT_EQ(runTask(limited.get(server.url(), {}, {})).body.size(), 1000);

    server.answer.body = QByteArray(1001, 'a');
    EXPECT_THROW(runTask(limited.get(server.url(), {}, {})), ResponseTooLargeException);
    limited.clearConnectionCache();
}

// Plain http to another host goes through a proxy here, the loopback server: whatever the client
// sent on would arrive there.
TEST(NetworkHttpClientSecurity, OnlyHttpsOrPlainHttpToLoopbackIsSent) {
    LoopbackServer proxy;
    proxy.answer.status = 403;
    NetworkHttpClient client({}, std::chrono::seconds(5));
    // Routes the whole application through the loopback proxy; the end of the test sets no proxy
    // and the system configuration again so later tests are not affected.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(proxy.url().port())));

    for (const char *address : {"http://portal.example.com/interfaces/p.php", "http://10.1.2.3/p.php",
                                "http://127.0.0.1.example.com/p.php", "ftp://portal.example.com/p.php",
                                "file:///etc/passwd"}) {
        EXPECT_THROW(runTask(client.post(QUrl(QString::fromLatin1(address)), "password=geheim", {}), 10000),
                     InsecureConnectionException)
            << address;
        EXPECT_THROW(runTask(client.get(QUrl(QString::fromLatin1(address)), {}, {}), 10000),
                     InsecureConnectionException)
            << address;
    }
    // An empty method means the proxy never received a request; on failure the target it did get
    // is printed.
    EXPECT_TRUE(proxy.lastRequest.method.isEmpty()) << proxy.lastRequest.target.toStdString();

    // The same way, https is sent.
    EXPECT_THROW(runTask(client.post(QUrl(QStringLiteral("https://portal.example.com/p.php")), "x", {}), 10000),
                 TransportException);
    // An https request through an HTTP proxy starts with CONNECT, which shows it was sent; the
    // proxy's 403 then makes it fail as a TransportException.
    EXPECT_EQ(proxy.lastRequest.method, "CONNECT");

    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    client.clearConnectionCache();
}

TEST(NetworkHttpClientSecurity, LoopbackAddressesAreTheOnlyPlainHttpAllowed) {
    // Accepted: https, and plain http to any 127.x.y.z address, to the name localhost and to ::1.
    for (const char *address : {"https://portal.example.com/p.php", "http://127.0.0.1:8080/p.php",
                                "http://127.1.2.3/p.php", "http://localhost:8080/p.php", "http://[::1]:8080/p.php"})
        EXPECT_TRUE(NetworkHttpClient::isSecureEnough(QUrl(QString::fromLatin1(address)))) << address;
    // Refused: other hosts, ::2, a name that only begins with localhost, https without a host, and
    // a relative URL with no scheme.
    for (const char *address : {"http://portal.example.com/p.php", "http://192.168.0.10/p.php", "http://[::2]/p.php",
                                "http://localhost.example.com/p.php", "https:///p.php", "p.php"})
        EXPECT_FALSE(NetworkHttpClient::isSecureEnough(QUrl(QString::fromLatin1(address)))) << address;
}

TEST(NetworkHttpClientStall, SilentServerFailsAfterTheStallLimit) {
    LoopbackServer server;
    server.answer.stall = true;
    // 300 ms stall limit against a server that reads the request but never answers.
    NetworkHttpClient client({}, std::chrono::milliseconds(300));

    EXPECT_THROW(runTask(client.post(server.url(), "x", {}), 10000), TransferStalledException);
    client.clearConnectionCache();
}

TEST(NetworkHttpClientStall, SteadyTransferFailsAfterTheOverallLimit) {
    LoopbackServer server;
    server.answer.body = QByteArray(100, 'a');
    server.answer.trickleMs = 50;
    // Stall limit 400 ms, overall limit 600 ms: a byte every 50 ms keeps the transfer from
    // stalling, but 100 bytes take about 5 s, so the overall limit ends it.
    NetworkHttpClient client({}, std::chrono::milliseconds(400), std::chrono::milliseconds(600));

    EXPECT_THROW(runTask(client.get(server.url(), {}, {}), 10000), TransferTimeLimitException);
    client.clearConnectionCache();
}

TEST(NetworkHttpClientStall, SlowButSteadyTransferIsNotAStall) {
    LoopbackServer server;
    server.answer.body = "0123456789";
    server.answer.trickleMs = 60;
    // Ten bytes 60 ms apart take about 600 ms, longer than the 400 ms stall limit, yet each gap is
    // far shorter, so the transfer must succeed: the stall limit measures silence, not total time.
    NetworkHttpClient client({}, std::chrono::milliseconds(400));

    EXPECT_EQ(runTask(client.get(server.url(), {}, {}), 10000).body, "0123456789");
    client.clearConnectionCache();
}

} // namespace
