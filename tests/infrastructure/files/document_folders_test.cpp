/*
 * Tests the cleanup of old run folders in the temporary folder. isDocumentFolderName accepts only
 * names that follow the BrantelMobile- template with six letters or digits. removeOldDocuments
 * deletes old files in old matching folders without following links. Every age is set with
 * utimensat relative to one time taken at start, so the ages the test sets and the now it passes
 * to the cleanup agree.
 */
#include "infrastructure/files/document_folders.h"

#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>

namespace {

// Taken once, so every aged path and the cleanup's now share one point of reference.
const QDateTime documentFoldersNow = QDateTime::currentDateTimeUtc();

// Sets the modification time of a file, folder or link (not its target) to `days` before now.
void documentFoldersAge(const QString &path, int days) {
    const qint64 seconds = documentFoldersNow.addDays(-days).toSecsSinceEpoch();
    // The first entry is the access time and the second the modification time; both get the same
    // value.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    // AT_SYMLINK_NOFOLLOW ages the link itself, so a link can be old while its target is not, or
    // the reverse.
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

class DocumentFolders : public ::testing::Test {
protected:
    // A folder below the temporary folder with files of the given ages in days; the folder's
    // own age is set last, since adding a file changes it.
    QString folder(const QString &name, int days, const std::map<QString, int> &files) {
        const QString path = temp.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        for (const auto &[file, fileDays] : files) {
            QFile document(QDir(path).filePath(file));
            EXPECT_TRUE(document.open(QIODevice::WriteOnly));
            document.write("x");
            document.close();
            documentFoldersAge(document.fileName(), fileDays);
        }
        documentFoldersAge(path, days);
        return path;
    }

    // A link whose target is gone reports that it does not exist, so isSymLink is checked too and
    // a dangling link still counts as present.
    static bool exists(const QString &path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

    testing_support::TempFolder temp;
};

TEST(DocumentFolderNames, OnlyWhatTheTemplateGives) {
    EXPECT_TRUE(isDocumentFolderName(QStringLiteral("BrantelMobile-aZ09xy")));
    // Rejected names: three or seven characters after the dash, a dot among the six, a lower-case
    // prefix, another prefix, a path suffix, and an extra leading letter.
    for (const char *name : {"BrantelMobile-abc", "BrantelMobile-abc1234", "BrantelMobile-ab.c12", "brantelmobile-abc123",
                             "Other-abc123", "BrantelMobile-abc123/..", "XBrantelMobile-abc123"})
        EXPECT_FALSE(isDocumentFolderName(QString::fromUtf8(name))) << name;
}

TEST_F(DocumentFolders, RemovesOnlyOldDocumentsOfOldRunFoldersAndFollowsNoLink) {
    // Every file here is 8 or more days old, as is the folder, so the whole folder is expected to
    // go.
    const QString gone = folder(QStringLiteral("BrantelMobile-old001"), 10, {{"a.pdf", 10}, {"b.docx", 8}});
    // Only the 9-day-old file goes; the 1-day-old one keeps the folder.
    const QString mixed = folder(QStringLiteral("BrantelMobile-old002"), 9, {{"alt.pdf", 9}, {"neu.pdf", 1}});
    // The folder itself is only 2 days old, so even a 30-day-old file in it stays.
    const QString recent = folder(QStringLiteral("BrantelMobile-new001"), 2, {{"alt.pdf", 30}});
    // abc does not match the template, so its age does not matter.
    const QString foreign = folder(QStringLiteral("BrantelMobile-abc"), 30, {{"a.pdf", 30}});
    const QString outside = folder(QStringLiteral("outside"), 30, {{"keep.pdf", 30}});
    const QString linkedFolder = temp.filePath(QStringLiteral("BrantelMobile-link01"));
    // The link has a matching name and an old age but points outside; neither the link nor the
    // file behind it may be removed.
    ASSERT_TRUE(QFile::link(outside, linkedFolder));
    documentFoldersAge(linkedFolder, 30);
    const QString withLink = folder(QStringLiteral("BrantelMobile-old003"), 10, {});
    ASSERT_TRUE(QFile::link(QDir(outside).filePath(QStringLiteral("keep.pdf")),
                            QDir(withLink).filePath(QStringLiteral("link.pdf"))));
    documentFoldersAge(QDir(withLink).filePath(QStringLiteral("link.pdf")), 10);
    // Creating the link inside changed the folder's modification time, so the folder is aged again
    // afterwards.
    documentFoldersAge(withLink, 10);

    removeOldDocuments(temp.path(), documentFoldersNow);

    EXPECT_FALSE(exists(gone));
    EXPECT_FALSE(exists(QDir(mixed).filePath(QStringLiteral("alt.pdf"))));
    EXPECT_TRUE(exists(QDir(mixed).filePath(QStringLiteral("neu.pdf"))));
    EXPECT_TRUE(exists(QDir(recent).filePath(QStringLiteral("alt.pdf")))) << "a folder in use is left alone";
    EXPECT_TRUE(exists(QDir(foreign).filePath(QStringLiteral("a.pdf"))));
    EXPECT_TRUE(exists(QDir(outside).filePath(QStringLiteral("keep.pdf"))));
    EXPECT_TRUE(exists(linkedFolder));
    EXPECT_TRUE(exists(QDir(withLink).filePath(QStringLiteral("link.pdf"))));
}

} // namespace
