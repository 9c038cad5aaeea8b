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
    const QString path = QDir(folder).filePath(fileName);

    bool written = false;
    try {
        QCoro::Task<bool> writing = runConcurrent([path, bytes] { return writeFile(path, bytes); });
        written = co_await writing;
    } catch (...) {
    }
    if (!written)
        co_return false;
    co_return opener->open(path);
}

void installFileOpener(std::shared_ptr<FileOpener> opener) {
    std::lock_guard lock(openerMutex);
    installedOpener = std::move(opener);
}
