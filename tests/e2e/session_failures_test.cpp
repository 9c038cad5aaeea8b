// How the app behaves when the session breaks: a re-login the server refuses, and a login that
// fails while the error-report server does not answer.

#include "app_fixture.h"

#include "features/login/login_screen.h"
#include "infrastructure/network/requests/request_get_config_data.h"
#include "support/run_task.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QHostAddress>
#include <QTcpServer>

#include <vector>

namespace app_testing {
namespace {

using testing_support::runTask;

// The subclass adds nothing; it only groups these tests under their own name.
class SessionFailuresTest : public AppFixture {};

TEST_F(SessionFailuresTest, ARefusedReloginShowsTheLoginFormOnceAndIsNotRepeated) {
    start();
    logInThroughTheForm("m.keller", true);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // Earlier visits to /login are counted here so that the final check counts only the forms
    // opened by the refused re-login.
    const qsizetype formsBefore = locations.count(QStringLiteral("/login"));
    sim.clearReceivedRequests();
    // The tokens expire and LOGIN is refused with 403, so any re-login the client tries must fail.
    sim.faults().expireTokens("demo");
    sim.faults().failRequest("demo", "LOGIN", "403", "gesperrt");

    const std::shared_ptr<ApiClient> client = app->container().read(apiClientProvider);
    // All five requests are started before any is awaited. Each must end in 401, and the LOGIN
    // count of 1 later shows they shared one re-login attempt.
    std::vector<QCoro::Task<ApiResponse>> sending;
    for (int i = 0; i < 5; ++i)
        sending.push_back(client->send(RequestGetConfigData()));
    for (QCoro::Task<ApiResponse> &task : sending)
        EXPECT_EQ(runTask(std::move(task)).responseCode(), QStringLiteral("401"));
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    // Once the form is shown, a further request also gets 401 and starts no new login.
    EXPECT_EQ(runTask(client->send(RequestGetConfigData())).responseCode(), QStringLiteral("401"));

    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
    EXPECT_EQ(locations.count(QStringLiteral("/login")) - formsBefore, 1) << locations.join(u',').toStdString();
    EXPECT_EQ(location(), QStringLiteral("/login"));
}

TEST_F(SessionFailuresTest, AFailedLoginShowsItsMessageAtOnceWhileTheReportServerDoesNotAnswer) {
    // Takes the report's connection and never answers, as a report server that hangs.
    QTcpServer silentReportServer;
    ASSERT_TRUE(silentReportServer.listen(QHostAddress::LocalHost));
    SentryOptions options;
    // The DSN points the error reporter at the local server that accepts connections but never
    // answers.
    options.dsn = QStringLiteral("http://key@127.0.0.1:%1/1").arg(silentReportServer.serverPort());
    reporter = std::make_shared<SentryService>(options);
    start();
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    // DISCOVERY answering 503 makes the login fail.
    sim.faults().httpStatus("", "DISCOVERY", 503);

    logInThroughTheForm("m.keller", false);

    const auto alertShown = [&] {
        for (const ModalOverlay *overlay : app->findChildren<ModalOverlay *>()) {
            if (overlay->isVisible())
                return true;
        }
        return false;
    };
    // The alert must show within 1000 ms, so it cannot be waiting for the hung report. The pending
    // connection then shows that the report was still sent.
    EXPECT_TRUE(waitUntil(alertShown, 1000)) << "the message waits for the error report";
    ASSERT_TRUE(waitUntil([&] { return silentReportServer.hasPendingConnections(); }))
        << "the failure is still reported";
}

} // namespace
} // namespace app_testing
