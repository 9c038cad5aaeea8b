/*
 * Tests SentryService against the local collector. Error and server-error reports arrive as events
 * carrying release, environment, user, customer code and tags. Secrets of the run are filtered out
 * of them, and reports from other threads get through. Later tests cover a service without a
 * usable DSN, a refused plain HTTP host, a send that fails, and the process-wide reporter that
 * start and run install.
 */
#include "infrastructure/network/server_exceptions.h"
#include "observability/sentry_service.h"

#include "support/qstring_printing.h"
#include "sentry_test_support.h"
#include "support/run_task.h"

#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

class SentryServiceTest : public ::testing::Test {
protected:
    // Declared before sentry, so the collector and its port exist when the DSN is built, and the
    // collector outlives the service.
    EnvelopeCollector collector;
    StartedService sentry{optionsFor(collector.dsn())};
};

TEST_F(SentryServiceTest, ErrorArrivesAsAnExceptionEventWithHintReleaseAndEnvironment) {
    // The trace text lists the innermost frame first, one per line.
    runTask(sentry->reportError(std::make_exception_ptr(PlanoCloudLoginException(QStringLiteral("Nein"))),
                                QStringLiteral("login"), QStringLiteral("inner frame\nouter frame\n")));

    ASSERT_TRUE(collector.waitFor(1));
    const CollectedEnvelope &envelope = collector.envelopes[0];
    // The /sentry prefix of the DSN path stays before api/42/envelope/.
    EXPECT_EQ(envelope.target, "/sentry/api/42/envelope/");
    EXPECT_TRUE(envelope.auth.contains("sentry_key=publickey")) << envelope.auth.toStdString();
    EXPECT_TRUE(envelope.auth.contains("sentry_version=7"));
    EXPECT_EQ(envelope.contentType, "application/x-sentry-envelope");
    EXPECT_EQ(envelope.itemType, "event");
    EXPECT_EQ(envelope.payload.value("release").toString(), "brantel_mobile@9.0.11+52");
    EXPECT_EQ(envelope.payload.value("environment").toString(), "production");
    EXPECT_EQ(envelope.payload.value("level").toString(), "error");
    EXPECT_EQ(tag(envelope, "hinweis"), "login");
    const QJsonObject exception = firstException(envelope);
    EXPECT_EQ(exception.value("type").toString(), "PlanoCloudLoginException");
    // The value starts with the exception's type name.
    EXPECT_EQ(exception.value("value").toString(), "PlanoCloudLoginException: Nein");
    const QJsonArray frames = exception.value("stacktrace").toObject().value("frames").toArray();
    ASSERT_EQ(frames.size(), 2);
    // Outermost first.
    EXPECT_EQ(frames[0].toObject().value("function").toString(), "outer frame");
}

TEST_F(SentryServiceTest, UserAndTenantCodeGoWithEveryLaterReport) {
    sentry->setUser(QStringLiteral("anna"));
    // An empty user leaves anna in place, and the blank customer code leaves acme, which is stored
    // trimmed.
    sentry->setUser(QString());
    sentry->setCustomerCode(QStringLiteral("  acme \n"));
    sentry->setCustomerCode(QStringLiteral("   "));
    runTask(
        sentry->reportServerError(QStringLiteral("Fehler"), QStringLiteral("PING"), QStringLiteral("500")));
    // clearUser drops only the user; the customer code stays for the second report.
    sentry->clearUser();
    runTask(
        sentry->reportServerError(QStringLiteral("Fehler"), QStringLiteral("PING"), QStringLiteral("500")));

    ASSERT_TRUE(collector.waitFor(2));
    const QJsonObject user = collector.envelopes[0].payload.value("user").toObject();
    EXPECT_EQ(user.value("username").toString(), "anna");
    // The one name fills both username and email.
    EXPECT_EQ(user.value("email").toString(), "anna");
    EXPECT_EQ(tag(collector.envelopes[0], "customercode"), "acme");
    EXPECT_FALSE(collector.envelopes[1].payload.contains("user"));
    EXPECT_EQ(tag(collector.envelopes[1], "customercode"), "acme");
}

TEST_F(SentryServiceTest, ReportsNeverCarryASecretOfTheRunPlainOrXmlEscaped) {
    auto secrets = std::make_shared<KnownSecrets>();
    secrets->remember(QStringLiteral("tok-7f3a9c"));
    secrets->remember(QStringLiteral("tok-renewed-51"));
    // Quotes and angle brackets make this secret differ from its XML-escaped form, which appears
    // in the frame below.
    secrets->remember(QStringLiteral("Geheim\"<42>"));
    secrets->remember(QStringLiteral("583920"));
    sentry->scrubSecretsOf(secrets);
    sentry->setUser(QStringLiteral("anna"));

    // A malformed answer's excerpt can hold an earlier token, a request the password as XML.
    runTask(sentry->reportError(
        std::make_exception_ptr(std::runtime_error("Error parsing || ROH: <response_data2>tok-7f3a9c</x>")),
        QStringLiteral("login"), QStringLiteral("frame with <password>Geheim&quot;&lt;42&gt;</password>")));
    runTask(sentry->reportServerError(QStringLiteral("Passwort Geheim\"<42> falsch, PIN 583920, tok-renewed-51"),
                                      QStringLiteral("LOGIN"), QStringLiteral("500")));

    ASSERT_TRUE(collector.waitFor(2));
    for (const CollectedEnvelope &envelope : collector.envelopes) {
        // Checking for Geheim alone shows no part of the password survives, plain or escaped.
        for (const char *secret : {"tok-7f3a9c", "tok-renewed-51", "Geheim", "583920"})
            EXPECT_FALSE(envelope.body.contains(secret)) << envelope.body.toStdString();
        EXPECT_TRUE(envelope.body.contains("[Filtered]"));
    }
    // Only the secret is replaced; the rest of the excerpt stays.
    EXPECT_EQ(firstException(collector.envelopes[0]).value("value").toString(),
              "Error parsing || ROH: <response_data2>[Filtered]</x>");
}

TEST_F(SentryServiceTest, ReportsFromAWorkerThreadArrive) {
    // The service is captured as a shared_ptr copy, so it stays alive while the worker runs.
    QFuture<void> worker = QtConcurrent::run([service = sentry.service] {
        // Off the UI thread the task is done at once; the report is handed over.
        auto task = service->reportError(std::make_exception_ptr(std::logic_error("im Hintergrund")),
                                         QStringLiteral("worker"), QString());
    });
    worker.waitForFinished();

    // waitFor runs the main event loop, which is where the handed-over report gets sent.
    ASSERT_TRUE(collector.waitFor(1));
    EXPECT_EQ(tag(collector.envelopes[0], "hinweis"), "worker");
}

TEST(SentryService, WithoutADsnNothingIsSentAndNothingFails) {
    EnvelopeCollector collector;
    for (const QString &dsn :
         {QString(), QStringLiteral("not a dsn"), QStringLiteral("http://127.0.0.1:1/42")}) {
        StartedService sentry(optionsFor(dsn));
        EXPECT_FALSE(sentry->isEnabled()) << dsn.toStdString();
        EXPECT_NO_THROW(
            runTask(sentry->reportError(std::make_exception_ptr(std::runtime_error("x")), "h", {})));
        EXPECT_NO_THROW(runTask(sentry->reportServerError("m", "PING", "500")));
    }
    collector.settle();
    EXPECT_TRUE(collector.envelopes.isEmpty());
}

TEST(SentryService, AnUnencryptedAddressOfAnotherHostSwitchesReportingOff) {
    SentryOptions options;
    options.dsn = QStringLiteral("http://key@reports.example.com/1");
    // Plain http to this host turns reporting off, while https to the same host turns it on; the
    // loopback collector elsewhere is reached over plain http.
    EXPECT_FALSE(SentryService(options).isEnabled());
    options.dsn = QStringLiteral("https://key@reports.example.com/1");
    EXPECT_TRUE(SentryService(options).isEnabled());
}

TEST(SentryService, ASendThatFailsIsDroppedQuietly) {
    quint16 closedPort = 0;
    {
        EnvelopeCollector gone;
        // The collector ends with the scope, so nothing listens on its port any more.
        closedPort = QUrl(gone.dsn()).port();
    }
    StartedService sentry(optionsFor(QStringLiteral("http://k@127.0.0.1:%1/1").arg(closedPort)));

    // The failed send ends quietly: the task completes without throwing.
    EXPECT_NO_THROW(runTask(sentry->reportError(std::make_exception_ptr(std::runtime_error("x")), "h", {})));
}

TEST(SentryService, StartInstallsItselfAsTheProcessWideReporter) {
    EnvelopeCollector collector;
    StartedService sentry(optionsFor(collector.dsn()));

    // errorReporter returns the started service, so this report reaches the collector.
    runTask(errorReporter()->reportServerError("Fehler", "PING", "503"));

    ASSERT_TRUE(collector.waitFor(1));
    EXPECT_EQ(tag(collector.envelopes[0], "response_code"), "503");
}

TEST(SentryService, RunReportsWhatEscapesTheAppAndRethrowsIt) {
    EnvelopeCollector collector;
    auto service = std::make_shared<SentryService>(optionsFor(collector.dsn()));

    // run is used without start, yet it installs the service as the reporter, reports the escaping
    // exception and rethrows it.
    EXPECT_THROW(runTask(service->run([]() -> QCoro::Task<> {
                     throw std::length_error("zu lang");
                     co_return;
                 })),
                 std::length_error);

    EXPECT_EQ(errorReporter(), service);
    ASSERT_TRUE(collector.waitFor(1));
    EXPECT_EQ(firstException(collector.envelopes[0]).value("type").toString(), "std::length_error");
    EXPECT_EQ(tag(collector.envelopes[0], "hinweis"), "app");
    // No StartedService here, so the reporter is removed by hand for later tests.
    installErrorReporter(nullptr);
}

} // namespace
