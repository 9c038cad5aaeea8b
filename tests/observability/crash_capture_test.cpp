/*
 * Tests crash capture. A SentryService with a crash folder writes a crash report to disk as an
 * .envelope file, and the next service started on that folder sends it and removes the file. The
 * secrets and customer code set before the crash are applied to what is written. The death test
 * checks that an exception escaping a thread is on disk before the process ends.
 */
#include "observability/sentry_service.h"

#include "support/qstring_printing.h"
#include "sentry_test_support.h"
#include "support/run_task.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <thread>

using testing_support::runTask;
using testing_support::TempFolder;

namespace {

// Only files named *.envelope count as reports; other files in the folder are ignored.
QStringList reportsIn(const TempFolder &folder) {
    return QDir(folder.path()).entryList({"*.envelope"}, QDir::Files);
}

SentryOptions crashOptions(const QString &dsn, const TempFolder &folder) {
    SentryOptions options = optionsFor(dsn);
    options.crashFolder = folder.path();
    return options;
}

TEST(CrashCapture, CrashReportIsKeptOnDiskAndSentAtTheNextStart) {
    EnvelopeCollector collector;
    TempFolder folder;
    {
        // The scope ends the crashed service before anything is checked, so the report must
        // already be on disk and nothing sent.
        auto crashed = std::make_shared<SentryService>(crashOptions(collector.dsn(), folder));
        auto secrets = std::make_shared<KnownSecrets>();
        secrets->remember(QStringLiteral("tok-secret"));
        crashed->scrubSecretsOf(secrets);
        crashed->setCustomerCode(QStringLiteral("acme"));
        crashed->writeCrashReport({QStringLiteral("std::runtime_error"), QStringLiteral("kaputt tok-secret")},
                                  QStringLiteral("frame"), QStringLiteral("std::terminate"));
    }
    ASSERT_EQ(reportsIn(folder).size(), 1);
    QFile written(QDir(folder.path()).filePath(reportsIn(folder).first()));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("tok-secret"));
    written.close();
#ifdef Q_OS_UNIX
    // Only the user may read the reports.
    EXPECT_EQ(written.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    // For the folder, execute is required too, so the owner can list it; the User flags are masked
    // out of both checks and only the owner bits are compared.
    EXPECT_EQ(QFile::permissions(folder.path()) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    EXPECT_TRUE(collector.envelopes.isEmpty());

    // Starting a second service on the same folder is what sends the kept report.
    StartedService next(crashOptions(collector.dsn(), folder));

    ASSERT_TRUE(collector.waitFor(1));
    const CollectedEnvelope &envelope = collector.envelopes[0];
    EXPECT_EQ(envelope.payload.value("level").toString(), "fatal");
    EXPECT_EQ(tag(envelope, "customercode"), "acme");
    EXPECT_EQ(firstException(envelope).value("value").toString(), "kaputt [Filtered]");
    // toBool(true) makes a missing handled field fail the check, so only an explicit false passes.
    EXPECT_FALSE(firstException(envelope).value("mechanism").toObject().value("handled").toBool(true));
    EXPECT_TRUE(reportsIn(folder).isEmpty());
}

TEST(CrashCaptureDeathTest, UncaughtExceptionIsWrittenToDiskBeforeTheProcessEnds) {
    TempFolder folder;
    // The DSN only has to parse so the service is enabled; the report is checked on disk, not at
    // the endpoint.
    const QString dsn = QStringLiteral("http://k@127.0.0.1:9/1");

    // The exception escapes the thread, so the dying process ends in std::terminate and its output
    // must contain the message. The parent then reads the same folder for what was written before
    // the end.
    EXPECT_DEATH(
        {
            auto service = std::make_shared<SentryService>(crashOptions(dsn, folder));
            service->start();
            std::thread([] { throw std::runtime_error("aus dem Thread entkommen"); }).join();
        },
        "aus dem Thread entkommen");

    const QStringList reports = reportsIn(folder);
    ASSERT_EQ(reports.size(), 1);
    QFile file(QDir(folder.path()).filePath(reports.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray envelope = file.readAll();
    EXPECT_TRUE(envelope.contains("aus dem Thread entkommen"));
    EXPECT_TRUE(envelope.contains("std::runtime_error"));
    EXPECT_TRUE(envelope.contains("\"handled\":false"));
}

} // namespace
