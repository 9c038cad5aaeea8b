#pragma once

// Opens a downloaded document with the system's program for its type. The bytes are written
// under a safe name (core/safe_file_name.h) into a folder of this run's own below the temporary
// folder (owner-only on Linux, per-user on Windows), and a type that would run code when opened
// is refused without being written. A document of the same name and content is opened where it
// lies; one of the same name with other content goes beside it as "name (2).ext". Callers show
// their own message on false.

#include "platform/services/file_opener.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

// True when the file was handed to the system; false for no bytes, a dangerous type, or any
// failure to write or open. Never throws.
QCoro::Task<bool> openBytesFile(QString name, QByteArray bytes);
// The same with an explicit opener and temporary folder.
QCoro::Task<bool> openBytesFile(QString name, QByteArray bytes, std::shared_ptr<FileOpener> opener,
                                QString temporaryFolder);

// Replaces the system's opener for every later openBytesFile (tests, so that nothing starts);
// null restores the system's.
void installFileOpener(std::shared_ptr<FileOpener> opener);
// The opener openBytesFile uses: the installed one, else the system's.
std::shared_ptr<FileOpener> installedFileOpener();
