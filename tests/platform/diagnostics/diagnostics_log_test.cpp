// The diagnostics log's own rules: what a line loses before it is written, and the rotation.

#include "platform/diagnostics/diagnostics_log.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Reads the whole file as UTF-8 and gives an empty string when it cannot be opened, so a missing
// log fails the content checks.
QString diagnosticsRead(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(DiagnosticsLogTest, WritesNeitherSecretsNorIdentitiesNorForgedLines) {
    testing_support::TempFolder folder;
    auto secrets = std::make_shared<KnownSecrets>();
    secrets->remember(QStringLiteral("Geheim<1>"));
    secrets->remember(QStringLiteral("tok-9f3a"));
    DiagnosticsLog log(folder.path(), secrets);
    log.conceal(QStringLiteral("m.keller"));
    log.conceal(QStringLiteral(" demo "));

    // The duration is a std::chrono literal and appears in whole milliseconds, followed by the
    // result text.
    log.request(QStringLiteral("LOGIN"), 125ms, QStringLiteral("200"));
    // The expected line shows each of these replaced by [Filtered]: both remembered secrets, one
    // of them HTML-escaped in the message, and both concealed names, one matched with different
    // case and one given with surrounding spaces.
    log.error(QStringLiteral("PlanoCloudException"),
              QStringLiteral("M.Keller of demo with tok-9f3a and Geheim&lt;1&gt;\nerror forged: line"));

    const QString text = diagnosticsRead(log.filePath(0));
    EXPECT_TRUE(text.contains(QStringLiteral("request LOGIN 125 ms result 200"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("error PlanoCloudException: [Filtered] of [Filtered] with [Filtered] "
                                             "and [Filtered] error forged: line")))
        << text.toStdString();
    // Two newlines mean two entries: the newline inside the message was not written as a line
    // break, so "error forged: line" cannot pose as an entry of its own.
    EXPECT_EQ(text.count(u'\n'), 2);
}

TEST(DiagnosticsLogTest, RotatesAtTheSizeLimitAndKeepsFiveFiles) {
    testing_support::TempFolder folder;
    DiagnosticsLog log(folder.path(), std::make_shared<KnownSecrets>());
    // Each write is a line of about 100 KiB, so the 70 writes force repeated rotation.
    const QString filler(100 * 1024, u'x');
    for (int i = 0; i < 70; ++i)
        log.write(QStringLiteral("line %1 ").arg(i) + filler);

    // Age 0 is the current file and higher ages are older ones; none may exceed rotationSize, and
    // no file at age keptFiles may exist.
    for (int age = 0; age < DiagnosticsLog::keptFiles; ++age) {
        const QFileInfo file(log.filePath(age));
        EXPECT_TRUE(file.exists()) << age;
        EXPECT_LE(file.size(), DiagnosticsLog::rotationSize) << age;
    }
    EXPECT_FALSE(QFileInfo::exists(log.filePath(DiagnosticsLog::keptFiles)));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), DiagnosticsLog::keptFiles);
    EXPECT_TRUE(diagnosticsRead(log.filePath(0)).contains(QStringLiteral("line 69 ")));
    EXPECT_TRUE(diagnosticsRead(log.filePath(1)).contains(QStringLiteral("line 59 ")));
}

} // namespace
