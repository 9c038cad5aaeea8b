#include "infrastructure/files/open_log_folder.h"

#include "platform/diagnostics/diagnostics_log.h"

#include <QDir>

#include <memory>

bool openLogFolder(FileOpener &opener) {
    const std::shared_ptr<DiagnosticsLog> log = diagnosticsLog();
    // The folder exists before the first line is written only when made here.
    if (!log || !QDir().mkpath(log->folder()))
        return false;
    return opener.open(QDir::toNativeSeparators(log->folder()));
}
