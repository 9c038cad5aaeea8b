#pragma once

// The folders that openBytesFile makes below the temporary folder, one per run, and their
// removal once their documents are old. Only folders whose name the app gives are touched, and
// no symbolic link or junction is followed.

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

// The template QTemporaryDir fills in for a run's folder.
QString documentFolderTemplate();
// Whether a name is one the template gives: the prefix and six letters or digits.
bool isDocumentFolderName(const QString &name);

// How long a document is kept.
inline constexpr std::chrono::hours documentLifetime{24 * 7};

// In every run's folder below `temporaryFolder` not changed for the lifetime before `now`,
// removes the files not changed for as long; a folder left empty goes too. Never throws.
void removeOldDocuments(const QString &temporaryFolder, const QDateTime &now);
// The same for the system's temporary folder and this moment, on a background thread.
QCoro::Task<> removeOldDocumentsInBackground();
