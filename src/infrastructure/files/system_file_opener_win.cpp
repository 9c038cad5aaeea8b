/*
 * Builds the Windows opener: an ExplorerFileOpener that starts explorer.exe from the Windows
 * folder through a detached process starter.
 */
#include "infrastructure/files/system_file_opener.h"

#include "infrastructure/files/explorer_file_opener.h"
#include "platform/services/detached_process_starter.h"

#include <QDir>

#include <windows.h>

namespace {

QString explorerProgram() {
    wchar_t folder[MAX_PATH] = {};
    // GetWindowsDirectoryW returns 0 on failure and the needed size when the buffer is too small.
    // Only a length from 1 to MAX_PATH-1 is used; any other length falls back to C:\Windows.
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    const QString windowsFolder = length > 0 && length < MAX_PATH
                                      ? QString::fromWCharArray(folder, static_cast<int>(length))
                                      : QStringLiteral("C:\\Windows");
    return QDir::toNativeSeparators(QDir(windowsFolder).filePath(QStringLiteral("explorer.exe")));
}

} // namespace

std::shared_ptr<FileOpener> systemFileOpener() {
    return std::make_shared<ExplorerFileOpener>(std::make_shared<DetachedProcessStarter>(),
                                                explorerProgram());
}
