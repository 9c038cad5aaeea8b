#include "infrastructure/files/open_bytes_file.h"

#include "infrastructure/files/dangerous_file_types.h"
#include "infrastructure/files/document_folders.h"
#include "infrastructure/files/mark_of_the_web.h"
#include "infrastructure/files/safe_file_name.h"
#include "infrastructure/files/system_file_opener.h"
#include "platform/async/future.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <mutex>

namespace {

std::mutex openerMutex;
std::shared_ptr<FileOpener> installedOpener;

std::shared_ptr<FileOpener> currentOpener() {
    std::lock_guard lock(openerMutex);
    if (!installedOpener)
        installedOpener = systemFileOpener();
    return installedOpener;
}

// A folder of this run's own below the temporary folder: created by mkdtemp (owner-only) where
// the temporary folder is shared between users. Kept after the run, since a viewer may still
// show (or the user have saved into) a document when the app ends.
QString privateFolderIn(const QString &temporaryFolder) {
    static std::map<QString, QString> folders;
    QString &folder = folders[temporaryFolder];
    const QFileInfo existing(folder);
    if (folder.isEmpty() || !existing.isDir() || existing.isSymLink()) {
        QTemporaryDir created(QDir(temporaryFolder).filePath(documentFolderTemplate()));
        if (!created.isValid())
            return QString();
        created.setAutoRemove(false);
        folder = created.path();
    }
    return folder;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return false;
    markAsFromInternet(path);
    return true;
}

bool fileHolds(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// "name.ext", then "name (2).ext", "name (3).ext", ...
QString numberedFileName(const QString &fileName, int number) {
    if (number == 1)
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    const QString numbered = base + QStringLiteral(" (%1)").arg(number);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

// Where the document is opened from: the file of its name when it already holds these bytes, so
// that opening it again works while a viewer keeps the earlier copy locked (Windows); otherwise
// the first numbered name that is free or holds them. Empty when nothing could be written.
QString placeDocument(const QString &folder, const QString &fileName, const QByteArray &bytes) {
    constexpr int maxDocumentCopies = 100;
    const QDir dir(folder);
    for (int number = 1; number <= maxDocumentCopies; ++number) {
        const QString path = dir.filePath(numberedFileName(fileName, number));
        const QFileInfo existing(path);
        if (existing.exists() && !existing.isSymLink() && existing.isFile() && fileHolds(path, bytes))
            return path;
        if (existing.exists() || existing.isSymLink())
            continue;
        return writeFile(path, bytes) ? path : QString();
    }
    return QString();
}

} // namespace

QCoro::Task<bool> openBytesFile(QString name, QByteArray bytes) {
    return openBytesFile(std::move(name), std::move(bytes), currentOpener(), QDir::tempPath());
}

QCoro::Task<bool> openBytesFile(QString name, QByteArray bytes, std::shared_ptr<FileOpener> opener,
                                QString temporaryFolder) {
    if (bytes.isEmpty())
        co_return false;
    const QString fileName = safeFileName(name);
    if (isDangerousFileType(fileName))
        co_return false;
    const QString folder = privateFolderIn(temporaryFolder);
    if (folder.isEmpty())
        co_return false;
    QString path;
    try {
        QCoro::Task<QString> placing =
            runConcurrent([folder, fileName, bytes] { return placeDocument(folder, fileName, bytes); });
        path = co_await placing;
    } catch (...) {
    }
    if (path.isEmpty())
        co_return false;
    co_return opener->open(path);
}

void installFileOpener(std::shared_ptr<FileOpener> opener) {
    std::lock_guard lock(openerMutex);
    installedOpener = std::move(opener);
}

std::shared_ptr<FileOpener> installedFileOpener() { return currentOpener(); }
