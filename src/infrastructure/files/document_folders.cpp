/*
 * Names and sweeps temporary document folders. The template gives a fixed prefix followed by six
 * placeholder characters, and isDocumentFolderName recognises such names. removeOldDocuments
 * deletes files older than documentLifetime from each old folder of that name, then the folder
 * itself if it is empty. The background version captures the temp path and the current UTC time on
 * the calling thread and runs the sweep through runConcurrent.
 */
#include "infrastructure/files/document_folders.h"

#include "platform/async/future.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileInfoList>
#include <QRegularExpression>

namespace {

bool documentFolderIsLink(const QFileInfo &entry) {
    return entry.isSymLink() || entry.isJunction();
}

} // namespace

QString documentFolderTemplate() {
    return QStringLiteral("BrantelMobile-XXXXXX");
}

bool isDocumentFolderName(const QString &name) {
    // Anchored and exactly six letters or digits, so other folders sharing the prefix are left
    // alone.
    static const QRegularExpression pattern(QStringLiteral("^BrantelMobile-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

void removeOldDocuments(const QString &temporaryFolder, const QDateTime &now) {
    // The cutoff is now minus the lifetime in whole seconds: a lifetime of 2 hours with now at
    // 12:00 gives 10:00.
    const QDateTime cutoff = now.addSecs(-std::chrono::duration_cast<std::chrono::seconds>(documentLifetime).count());
    const QFileInfoList folders =
        QDir(temporaryFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        // A folder changed since holds a document written since: that run's, or this one's.
        if (!isDocumentFolderName(folder.fileName()) || documentFolderIsLink(folder) ||
            folder.lastModified() >= cutoff)
            continue;
        const QDir documents(folder.absoluteFilePath());
        const QFileInfoList files =
            documents.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QFileInfo &file : files) {
            // Only files older than the cutoff go; a newer file keeps the folder through the rmdir
            // below.
            if (!documentFolderIsLink(file) && file.lastModified() < cutoff)
                QFile::remove(file.absoluteFilePath());
        }
        // Fails, as it should, while anything is left in it.
        QDir(temporaryFolder).rmdir(folder.fileName());
    }
}

QCoro::Task<> removeOldDocumentsInBackground() {
    // The path and the time are taken at the call, so the sweep uses that moment whenever it runs.
    QCoro::Task<> removing = runConcurrent([folder = QDir::tempPath(), now = QDateTime::currentDateTimeUtc()] {
        removeOldDocuments(folder, now);
    });
    co_await removing;
}
