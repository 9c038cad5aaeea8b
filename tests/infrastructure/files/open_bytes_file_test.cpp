/*
 * Tests openBytesFile, which writes bytes into a private subfolder of a temporary folder and hands
 * the file's path to a FileOpener. It also tests ExplorerFileOpener, which opens a path by
 * starting a program through a ProcessStarter. The fakes record what they receive: RecordingOpener
 * keeps each path and returns a chosen result, and RecordingStarter keeps the last program and
 * arguments. The cases cover name cleaning, reuse of a file with equal content, numbered names for
 * differing content, refused names and empty bytes, and failure when writing or opening fails.
 */
#include "infrastructure/files/explorer_file_opener.h"
#include "infrastructure/files/open_bytes_file.h"

#include "support/run_task.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

class RecordingOpener final : public FileOpener {
public:
    // accepts is what open reports back; false makes every open fail.
    explicit RecordingOpener(bool accepts = true) : m_accepts(accepts) {}

    bool open(const QString &path) override {
        opened.append(path);
        return m_accepts;
    }

    QStringList opened;

private:
    bool m_accepts;
};

class RecordingStarter final : public ProcessStarter {
public:
    bool start(const QString &program, const QStringList &arguments) override {
        this->program = program;
        this->arguments = arguments;
        return true;
    }

    QString program;
    QStringList arguments;
};

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder, whatever subfolder it lies in.
QStringList filesBelow(const QString &folder) {
    QStringList files;
    // Hidden and system entries are listed too, so no written file is missed in the counts.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries)
        files += entry.isDir() ? filesBelow(entry.filePath()) : QStringList{entry.filePath()};
    return files;
}

class OpenBytesFile : public ::testing::Test {
protected:
    bool open(const QString &name, const QByteArray &bytes) {
        // Each call passes the fixture's current opener, so a test that replaces it changes what
        // every later call uses.
        return runTask(openBytesFile(name, bytes, opener, temp.path()));
    }

    testing_support::TempFolder temp;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(OpenBytesFile, WritesUnderTheSafeNameIntoAPrivateFolderAndHandsItOver) {
    // The colon and the slash become underscores; the umlaut and the space stay.
    ASSERT_TRUE(open(QStringLiteral("Prüfung: 2024/05.pdf"), "%PDF-1.7 x"));

    ASSERT_EQ(opener->opened.size(), 1);
    const QFileInfo written(opener->opened.first());
    EXPECT_EQ(written.fileName(), QStringLiteral("Prüfung_ 2024_05.pdf"));
    EXPECT_EQ(readFile(written.filePath()), QByteArray("%PDF-1.7 x"));
    // Not directly in the shared folder, but in a folder of its own below it, for the owner only.
    const QFileInfo folder(written.absolutePath());
    // The written file's folder must sit directly in the temporary folder. Canonical paths are
    // compared so that a temporary folder reached through a link still matches.
    EXPECT_EQ(QFileInfo(folder.absolutePath()).canonicalFilePath(),
              QFileInfo(temp.path()).canonicalFilePath());
#ifndef Q_OS_WIN
    // None of the group or other permission bits may be set on the file's folder.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
#endif
}

TEST_F(OpenBytesFile, ANameThatWouldLeaveTheFolderStaysInsideIt) {
    for (const QString &name :
         {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("NUL")}) {
        ASSERT_TRUE(open(name, "data")) << name.toStdString();
    }
    QStringList names;
    for (const QString &path : opener->opened) {
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        names.append(QFileInfo(path).fileName());
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("dokument"), QStringLiteral("dokument"),
                                  QStringLiteral("dokument"), QStringLiteral("_NUL")}));
    // Four opens with the same bytes leave two files: the three dokument opens share one file, and
    // _NUL is the other.
    EXPECT_EQ(filesBelow(temp.path()).size(), 2);
}

TEST_F(OpenBytesFile, TheSameDocumentOpensWhereItLiesAndAnotherOfItsNameGoesBesideIt) {
    ASSERT_TRUE(open(QStringLiteral("a.txt"), "first"));
    const QString first = opener->opened.last();
    // A viewer may hold the first copy locked: the same content is not written again.
    ASSERT_TRUE(QFile::setPermissions(first, QFile::ReadOwner));
    ASSERT_TRUE(open(QStringLiteral("a.txt"), "first"));
    EXPECT_EQ(opener->opened.last(), first);

    ASSERT_TRUE(open(QStringLiteral("a.txt"), "second"));
    ASSERT_TRUE(open(QStringLiteral("a.txt"), "third"));
    // Other content under a taken name gets (2), then (3); "second" again matches a (2).txt and is
    // reused.
    ASSERT_TRUE(open(QStringLiteral("a.txt"), "second"));
    ASSERT_TRUE(open(QStringLiteral("liesmich"), "x"));
    // Without an extension, the number goes at the end of the name.
    ASSERT_TRUE(open(QStringLiteral("liesmich"), "y"));
    QStringList names;
    for (const QString &path : opener->opened)
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.txt"), QStringLiteral("a.txt"), QStringLiteral("a (2).txt"),
                                  QStringLiteral("a (3).txt"), QStringLiteral("a (2).txt"),
                                  QStringLiteral("liesmich"), QStringLiteral("liesmich (2)")}));
    EXPECT_EQ(readFile(first), QByteArray("first"));
    // Index 3 is the open of "third", which went to a (3).txt.
    EXPECT_EQ(readFile(opener->opened.at(3)), QByteArray("third"));
}

TEST_F(OpenBytesFile, RefusesWithoutWritingOrOpening) {
    // Empty bytes are refused.
    EXPECT_FALSE(open(QStringLiteral("leer.pdf"), QByteArray()));
    EXPECT_FALSE(open(QStringLiteral("Rechnung.pdf.exe"), "MZ"));
    // A trailing dot and space do not hide the exe extension.
    EXPECT_FALSE(open(QStringLiteral("tool.exe. "), "MZ"));
    // The extension check ignores case.
    EXPECT_FALSE(open(QStringLiteral("Verknüpfung.LNK"), "L"));
    EXPECT_TRUE(opener->opened.isEmpty());
    // For refused names nothing is written at all, not just left unopened.
    EXPECT_TRUE(filesBelow(temp.path()).isEmpty());
}

TEST_F(OpenBytesFile, FalseWhenTheSystemCannotOpenIt) {
    opener = std::make_shared<RecordingOpener>(false);
    EXPECT_FALSE(open(QStringLiteral("a.pdf"), "x"));
}

TEST_F(OpenBytesFile, FalseWhenTheFileCannotBeWritten) {
    // missing/deeper does not exist, so writing fails and the opener is never asked.
    EXPECT_FALSE(
        runTask(openBytesFile(QStringLiteral("a.pdf"), "x", opener, temp.filePath("missing/deeper"))));
    EXPECT_TRUE(opener->opened.isEmpty());
}

TEST_F(OpenBytesFile, TheShortFormUsesTheInstalledOpener) {
    // The short form takes its folder from TMPDIR and its opener from installFileOpener. Both are
    // set here and restored before the checks, so later tests see neither.
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toUtf8());
    installFileOpener(opener);
    const bool opened = runTask(openBytesFile(QStringLiteral("kurz.txt"), "x"));
    installFileOpener(nullptr);
    if (hadTemp)
        qputenv("TMPDIR", previousTemp);
    else
        qunsetenv("TMPDIR");

    EXPECT_TRUE(opened);
    // The one file written under TMPDIR is exactly the path handed to the installed opener.
    EXPECT_EQ(filesBelow(temp.path()), opener->opened);
}

TEST(ExplorerFileOpener, StartsTheShellWithThePathAsItsOnlyArgument) {
    auto starter = std::make_shared<RecordingStarter>();
    ExplorerFileOpener opener(starter, QStringLiteral("C:\\Windows\\explorer.exe"));

    // Forward slashes become backslashes, and the path, with its spaces and ampersand, is passed
    // whole as a single argument.
    EXPECT_TRUE(opener.open(QStringLiteral("C:/Users/Max Keller/Temp/a b & c.pdf")));
    EXPECT_EQ(starter->program, QStringLiteral("C:\\Windows\\explorer.exe"));
    EXPECT_EQ(starter->arguments, QStringList{QStringLiteral("C:\\Users\\Max Keller\\Temp\\a b & c.pdf")});
}

} // namespace
