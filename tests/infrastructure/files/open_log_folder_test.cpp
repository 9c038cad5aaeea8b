/*
 * Checks openLogFolder against a FileOpener that only records paths. With no diagnostics log
 * installed it returns false and opens nothing. With a log installed it opens that log's folder
 * once, in native separators. The folder already exists even though nothing has been logged yet.
 */
#include "infrastructure/files/open_log_folder.h"

#include "platform/diagnostics/diagnostics_log.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LogFolderRecordingOpener final : public FileOpener {
public:
    bool open(const QString &path) override {
        opened << path;
        return true;
    }
    QStringList opened;
};

TEST(OpenLogFolderTest, OpensTheRunningLogsFolderAndNothingWithoutALog) {
    testing_support::TempFolder base;
    const QString folder = QDir(base.path()).filePath(QStringLiteral("logs"));
    LogFolderRecordingOpener opener;

    installDiagnosticsLog(nullptr);
    EXPECT_FALSE(openLogFolder(opener));
    EXPECT_TRUE(opener.opened.isEmpty());

    installDiagnosticsLog(std::make_shared<DiagnosticsLog>(folder));
    EXPECT_TRUE(openLogFolder(opener));
    // The log is uninstalled before the checks so the global log does not outlive the test; the
    // expected path needs native separators because the opener receives them that way.
    installDiagnosticsLog(nullptr);
    EXPECT_EQ(opener.opened, QStringList{QDir::toNativeSeparators(folder)});
    EXPECT_TRUE(QDir(folder).exists()) << "opened before the first line was written";
}

} // namespace
