/*
 * Resolves, and creates if needed, the folder for the app's files. A process-wide instance is
 * created on first use when install() was not called. It joins the base folder named by an
 * environment variable with the company folder and its own folder name. When that variable is
 * unset or empty, it falls back to Qt's per-user app-data location. ensureFolder creates the
 * folder in both cases and throws when it cannot.
 */
#include "infrastructure/storage/windows_app_storage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>
#include <stdexcept>

namespace {

// A function-local static, so the holder is initialised on first call whatever the order of static
// initialisation.
std::unique_ptr<WindowsAppStorage> &installed() {
    static std::unique_ptr<WindowsAppStorage> storage;
    return storage;
}

QString ensureFolder(const QString &path) {
    QDir dir(path);
    // mkpath also creates missing parents; it is tried only when the folder does not exist yet.
    if (!dir.exists() && !QDir().mkpath(path)) {
        // Looked up only to explain a failure: a plain file standing where the folder should be
        // blocks its creation.
        const QFileInfo blocking(path);
        throw std::runtime_error(
            QStringLiteral("The folder \"%1\" could not be created%2.")
                .arg(QDir::toNativeSeparators(path),
                     blocking.exists() ? QStringLiteral(": a file of that name exists") : QString())
                .toStdString());
    }
    return dir.absolutePath();
}

} // namespace

WindowsAppStorage::WindowsAppStorage(QString folderName) : m_folderName(std::move(folderName)) {}

void WindowsAppStorage::install() {
    installed() = std::make_unique<WindowsAppStorage>(QString::fromLatin1(appFolder));
}

const WindowsAppStorage &WindowsAppStorage::instance() {
    // Falls back to the default app folder when install() was never called.
    if (!installed())
        install();
    return *installed();
}

const char *WindowsAppStorage::baseFolderVariable() {
#ifdef Q_OS_WIN
    return "LOCALAPPDATA";
#else
    return "XDG_DATA_HOME";
#endif
}

QString WindowsAppStorage::appDataFolder() const {
    const QString base = qEnvironmentVariable(baseFolderVariable());
    // An empty value counts as unset; a base of /tmp/x gives /tmp/x/<companyFolder>/<folder name>.
    if (!base.isEmpty())
        return ensureFolder(QDir(base).filePath(QString::fromLatin1(companyFolder) + '/' + m_folderName));
    // The per-user application-data folder, with the application's own subfolder.
    return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}
