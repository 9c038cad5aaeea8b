/*
 * Drives ApiClient against the scripted FakeHttpClient, or against a LoopbackServer for real HTTP,
 * while InstalledRecorder collects error reports. The fixture fills a session whose token starts
 * as "old". clientWithRelogin adds a relogin callback that counts its calls and sets the token to
 * "new" on success. Tests cover posting the request XML to the portal, which answers get reported,
 * the single relogin after code 401, sendAndRead running its reader off the calling thread, and
 * downloads that must reject an envelope answer.
 */
#include "infrastructure/network/api_client.h"
#include "infrastructure/network/requests/request_get_activity.h"
#include "infrastructure/network/requests/request_get_file.h"
#include "infrastructure/network/requests/request_login.h"
#include "infrastructure/network/requests/request_login_data.h"
#include "infrastructure/network/requests/request_logout.h"
#include "infrastructure/network/requests/request_ping.h"
#include "infrastructure/network/server_exceptions.h"
#include "platform/http/http_errors.h"
#include "platform/http/network_http_client.h"
#include "platform/xml/xml_reader.h"

#include "fake_http_client.h"
#include "platform/http/loopback_server.h"
#include "support/qstring_printing.h"
#include "recording_reporter.h"
#include "support/run_task.h"

#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

// Splices code, message and data into the answer text as given, so callers pass ready XML
// fragments and the data part may be empty.
QByteArray envelope(const char *code, const char *message = "", const char *data = "") {
    return QByteArray("<response><response_code>") + code + "</response_code><response_message>" + message +
           "</response_message>" + data + "</response>";
}

// Takes the text between the first <token> and the next </token> of a recorded body, which tells
// which token that request carried.
QString tokenOf(const FakeCall &call) {
    return QString::fromUtf8(call.body)
        .section(QStringLiteral("<token>"), 1)
        .section(QStringLiteral("</token>"), 0, 0);
}

class ApiClientTest : public ::testing::Test {
protected:
    ApiClientTest() {
        session->portalUrl =
            QStringLiteral("https://portal.example/p2/acme/interfaces/planocloud_zrwkp_v1.php");
        session->token = QStringLiteral("old");
        session->clientCode = QStringLiteral("acme");
        session->appVersion = QStringLiteral("9.0.11");
        session->saveCredentials = true;
        session->password = QStringLiteral("secret");
    }

    // A client whose relogin callback counts its calls, keeps the token each refused request
    // carried and, when it succeeds, installs "new".
    ApiClient clientWithRelogin(bool succeeds = true) {
        return ApiClient(session, http, [this, succeeds](QString expiredToken) -> QCoro::Task<bool> {
            ++relogins;
            expiredTokens << expiredToken;
            if (succeeds)
                session->token = QStringLiteral("new");
            co_return succeeds;
        });
    }

    // First member, so the recorder is installed before anything else runs and uninstalled after
    // the other members are gone.
    InstalledRecorder recorder;
    // Shared by every client a test builds, so a relogin callback that writes the token changes
    // what the next request carries.
    std::shared_ptr<AppSession> session = std::make_shared<AppSession>();
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    int relogins = 0;
    QStringList expiredTokens;
};

TEST_F(ApiClientTest, PostsTheEnvelopeToThePortalAndReturnsTheAnswer) {
    http->answer(envelope("200", "ok", "<data><guid>a-1</guid></data>"));

    const ApiResponse response =
        runTask(ApiClient(session, http).send(RequestGetActivity(QStringLiteral("a-1"))));

    ASSERT_EQ(http->calls.size(), 1);
    EXPECT_EQ(http->calls[0].method, "POST");
    EXPECT_EQ(http->calls[0].url, QUrl(session->portalUrl));
    EXPECT_EQ(http->calls[0].body, RequestGetActivity(QStringLiteral("a-1")).toXmlUtf8(*session));
    EXPECT_TRUE(response.isOk());
    EXPECT_EQ(response.responseMessage(), "ok");
    EXPECT_STREQ(response.dataElement().node().child_value("guid"), "a-1");
    EXPECT_TRUE(recorder.reports().isEmpty());
}

TEST_F(ApiClientTest, RefusalsAreReportedWithMessageWireNameAndCodeExceptLocked) {
    const struct {
        const char *code;
        bool reported;
    } cases[] = {{"500", true}, {"404", true}, {"", true}, {"423", false}, {"200", false}};
    for (const auto &c : cases) {
        // Cleared per case so the count refers to this answer alone.
        recorder.reports().clear();
        http->answer(envelope(c.code, "Fehler"));

        const ApiResponse response =
            runTask(ApiClient(session, http).send(RequestGetActivity(QStringLiteral("a"))));

        EXPECT_EQ(response.responseCode(), c.code);
        ASSERT_EQ(recorder.reports().size(), c.reported ? 1 : 0) << c.code;
        if (c.reported) {
            EXPECT_EQ(recorder.reports()[0].kind, "server");
            EXPECT_EQ(recorder.reports()[0].text, "Fehler");
            EXPECT_EQ(recorder.reports()[0].hint, "GET_ZRWKP_ACTIVITY");
            EXPECT_EQ(recorder.reports()[0].code, c.code);
        }
    }
}

TEST_F(ApiClientTest, TransportAndFormatFailuresAreReportedAndRethrownUnchanged) {
    // Both failures are rethrown with their own types. Both reports have kind "error" and a hint
    // prefixed "request:". The format failure's text also carries the raw body.
    http->fail(HttpStatusException(502, QStringLiteral("Bad Gateway")));
    EXPECT_THROW(runTask(ApiClient(session, http).send(RequestGetActivity(QStringLiteral("a")))),
                 HttpStatusException);

    // A body that is not XML, parsed on a worker thread, fails as a ResponseFormatException.
    http->answer("<html>Wartung");
    EXPECT_THROW(
        runTask(
            ApiClient(session, http).send(RequestGetActivity(QStringLiteral("a")), {.parseOffThread = true})),
        ResponseFormatException);

    ASSERT_EQ(recorder.reports().size(), 2);
    for (const RecordedReport &report : recorder.reports()) {
        EXPECT_EQ(report.kind, "error");
        EXPECT_EQ(report.hint, "request:GET_ZRWKP_ACTIVITY");
    }
    EXPECT_TRUE(recorder.reports()[1].text.contains(" || ROH: <html>Wartung"));
}

TEST_F(ApiClientTest, TheLoginFlowIsNeverReported) {
    // Each request is sent once against code 500 and once against a transport failure; none of
    // these four request types may leave a report.
    const auto sendEach = [&](auto request) {
        http->answer(envelope("500", "nein"));
        runTask(ApiClient(session, http).send(request));
        http->fail(TransportException(QStringLiteral("offline")));
        EXPECT_THROW(runTask(ApiClient(session, http).send(request)), TransportException);
    };
    sendEach(RequestLogin(Person{}));
    sendEach(RequestLoginData());
    sendEach(RequestPing());
    sendEach(RequestLogout());

    EXPECT_TRUE(recorder.reports().isEmpty());
}

TEST_F(ApiClientTest, ExpiredTokenLogsInAgainOnceAndRepeatsWithTheNewToken) {
    // Answers are taken in order: first the refusal, then success for the repeated request.
    http->answer(envelope("401", "abgelaufen"));
    http->answer(envelope("200"));

    const ApiResponse response = runTask(clientWithRelogin().send(RequestGetActivity(QStringLiteral("a"))));

    EXPECT_TRUE(response.isOk());
    EXPECT_EQ(relogins, 1);
    // The callback gets the token the refused request carried, which is "old" even though the
    // session later holds "new".
    EXPECT_EQ(expiredTokens, QStringList{QStringLiteral("old")});
    ASSERT_EQ(http->calls.size(), 2);
    EXPECT_EQ(tokenOf(http->calls[0]), "old");
    EXPECT_EQ(tokenOf(http->calls[1]), "new");
    EXPECT_TRUE(recorder.reports().isEmpty());
}

TEST_F(ApiClientTest, SecondExpiredAnswerIsReturnedAndReported) {
    // The repeat also gets 401. No second relogin happens, and this last answer is both returned
    // and reported.
    http->answer(envelope("401", "abgelaufen"));
    http->answer(envelope("401", "immer noch"));

    const ApiResponse response =
        runTask(clientWithRelogin().send(RequestGetActivity(QStringLiteral("a")), {.parseOffThread = true}));

    EXPECT_EQ(response.responseCode(), "401");
    EXPECT_EQ(relogins, 1);
    EXPECT_EQ(http->calls.size(), 2);
    ASSERT_EQ(recorder.reports().size(), 1);
    EXPECT_EQ(recorder.reports()[0].text, "immer noch");
}

TEST_F(ApiClientTest, NoReloginForTheLoginItselfWithoutKeptCredentialsOrWhenForbidden) {
    // Each case scripts a single 401 and expects exactly one call, meaning the request was not
    // repeated.
    const auto expectNoRelogin = [&](auto request, SendOptions options) {
        http->calls.clear();
        http->answer(envelope("401"));
        const ApiResponse response = runTask(clientWithRelogin().send(request, options));
        EXPECT_EQ(response.responseCode(), "401");
        EXPECT_EQ(http->calls.size(), 1);
    };
    // No relogin for the login request itself, when the options forbid it, when credentials are
    // not saved, or when the client has no relogin callback at all.
    expectNoRelogin(RequestLogin(Person{}), {});
    expectNoRelogin(RequestGetActivity(QStringLiteral("a")), {.allowRelogin = false});
    session->saveCredentials = false;
    expectNoRelogin(RequestGetActivity(QStringLiteral("a")), {});
    http->answer(envelope("401"));
    EXPECT_EQ(runTask(ApiClient(session, http).send(RequestGetActivity(QStringLiteral("a")))).responseCode(),
              "401");

    EXPECT_EQ(relogins, 0);
}

TEST_F(ApiClientTest, FailedReloginReturnsTheExpiredAnswer) {
    // Only one answer is scripted. A failed relogin must not repeat the request, and the 401 is
    // reported once.
    http->answer(envelope("401", "abgelaufen"));

    const ApiResponse response =
        runTask(clientWithRelogin(false).send(RequestGetActivity(QStringLiteral("a"))));

    EXPECT_EQ(response.responseCode(), "401");
    EXPECT_EQ(relogins, 1);
    EXPECT_EQ(http->calls.size(), 1);
    EXPECT_EQ(recorder.reports().size(), 1);
}

TEST_F(ApiClientTest, SendAndReadReadsTheRecordsOnTheWorker) {
    http->answer(envelope("200", "", "<data><n> 42 </n></data>"));
    QThread *readOn = nullptr;

    // The reader records its thread, which must differ from the test's thread; the value ' 42 ' in
    // the data comes back as 42.
    const int value = runTask(
        ApiClient(session, http)
            .sendAndRead(RequestGetActivity(QStringLiteral("a")), [&readOn](const ApiResponse &response) {
                readOn = QThread::currentThread();
                return childInt(response.dataElement().node(), "n");
            }));

    EXPECT_EQ(value, 42);
    EXPECT_NE(readOn, nullptr);
    EXPECT_NE(readOn, QThread::currentThread());
}

TEST_F(ApiClientTest, SendAndReadAppliesTheCommonRuleAfterRelogin) {
    // The relogin succeeds, then the repeat gets 500. sendAndRead throws with that code and
    // message and never calls the reader.
    http->answer(envelope("401"));
    http->answer(envelope("500", "Intern"));
    bool read = false;

    try {
        runTask(clientWithRelogin().sendAndRead(RequestGetActivity(QStringLiteral("a")),
                                                [&read](const ApiResponse &) { return read = true; }));
        ADD_FAILURE() << "no exception";
    } catch (const PlanoCloudException &error) {
        EXPECT_EQ(error.code(), 500);
        EXPECT_EQ(error.message(), "Intern");
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(relogins, 1);
}

TEST_F(ApiClientTest, DownloadReturnsFileBytesUnchanged) {
    // Holds a zero byte and 0xff. Subtracting one from sizeof drops only the literal's terminator,
    // so every byte must come back unchanged.
    static const char bytes[] = "%PDF-1.7\n\x00\xff binary";
    const QByteArray pdf(bytes, sizeof bytes - 1);
    http->answer(pdf);

    EXPECT_EQ(runTask(ApiClient(session, http).downloadBytes(RequestGetFile("1", "2", "f"))), pdf);
    EXPECT_TRUE(recorder.reports().isEmpty());
}

TEST_F(ApiClientTest, DownloadAnsweredWithAnEnvelopeFailsEvenWithCode200) {
    // A byte-order mark and blank lines before the envelope do not hide it. Its code becomes the
    // exception's code even when it is 200. A code that is not a number gives 0 with an empty
    // message.
    const struct {
        QByteArray body;
        int code;
        QString message;
    } cases[] = {
        {"\xEF\xBB\xBF\r\n\r\n" + envelope("200", "Datei fehlt"), 200, QStringLiteral("Datei fehlt")},
        {envelope("404", "Unbekannt"), 404, QStringLiteral("Unbekannt")},
        {envelope("x"), 0, QString()},
    };
    for (const auto &c : cases) {
        recorder.reports().clear();
        http->answer(c.body);
        try {
            runTask(ApiClient(session, http).downloadBytes(RequestGetFile("1", "2", "f")));
            ADD_FAILURE() << "no exception";
        } catch (const DownloadException &error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.message(), c.message);
        }
        // Each refused download is reported once as a server error under the request's wire name.
        ASSERT_EQ(recorder.reports().size(), 1);
        EXPECT_EQ(recorder.reports()[0].kind, "server");
        EXPECT_EQ(recorder.reports()[0].hint, "GET_ZRWKP_FILE");
    }
}

TEST_F(ApiClientTest, DownloadLogsInAgainOnceOnAnExpiredToken) {
    // The expired answer is an envelope; the second answer is raw file bytes, returned as they
    // are.
    http->answer(envelope("401"));
    http->answer("file");

    EXPECT_EQ(runTask(clientWithRelogin().downloadBytes(RequestGetFile("1", "2", "f"))), "file");
    EXPECT_EQ(relogins, 1);
    EXPECT_EQ(tokenOf(http->calls[1]), "new");
}

TEST_F(ApiClientTest, DownloadTransportFailureIsReportedAsDownload) {
    http->fail(TransportException(QStringLiteral("Verbindung abgebrochen")));

    // Transport failures of downloads are reported with the hint prefix "download:" instead of
    // "request:".
    EXPECT_THROW(runTask(ApiClient(session, http).downloadBytes(RequestGetFile("1", "2", "f"))),
                 TransportException);
    ASSERT_EQ(recorder.reports().size(), 1);
    EXPECT_EQ(recorder.reports()[0].hint, "download:GET_ZRWKP_FILE");
}

TEST_F(ApiClientTest, CallSurvivesTheClientBeingDropped) {
    // The server trickles its answer (trickleMs 5), so the call is still running when the client
    // is destroyed; the task must still finish with the answer.
    LoopbackServer server;
    server.answer.body = envelope("200");
    server.answer.trickleMs = 5;
    session->portalUrl = server.url(QStringLiteral("/portal")).toString();
    auto client = std::make_unique<ApiClient>(session);
    QCoro::Task<ApiResponse> call = client->send(RequestPing());
    client.reset();

    EXPECT_TRUE(runTask(std::move(call)).isOk());
}

TEST_F(ApiClientTest, DefaultClientPostsXmlOverRealHttp) {
    LoopbackServer server;
    // The message holds non-ASCII letters, so the check only passes if the body is decoded as
    // UTF-8.
    server.answer.body = QStringLiteral("<response><response_code>200</"
                                        "response_code><response_message>Grüße</response_message></response>")
                             .toUtf8();
    session->portalUrl = server.url(QStringLiteral("/interfaces/planocloud_zrwkp_v1.php")).toString();

    // A client built from the session alone speaks real HTTP to the loopback server and must POST
    // the request's UTF-8 XML with an XML content type.
    const ApiResponse response = runTask(ApiClient(session).send(RequestPing(), {.parseOffThread = true}));

    EXPECT_EQ(response.responseMessage(), "Grüße");
    EXPECT_EQ(server.lastRequest.method, "POST");
    EXPECT_EQ(server.lastRequest.target, "/interfaces/planocloud_zrwkp_v1.php");
    EXPECT_EQ(server.lastRequest.header("content-type"), "application/xml; charset=utf-8");
    EXPECT_EQ(server.lastRequest.body, RequestPing().toXmlUtf8(*session));
}

} // namespace
