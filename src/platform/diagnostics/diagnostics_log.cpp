/*
 * Appends timestamped single lines to a log file and rotates it through numbered older files. Each
 * write masks the known secrets and concealed identities, folds line breaks into blanks, makes
 * sure the folder exists, rotates when the line would overflow the current file, and appends with
 * owner-only permissions. All of this runs under the instance mutex, so threads neither interleave
 * lines nor rotate at once. A separate mutex-guarded process-wide slot holds the installed log.
 */
#include "platform/diagnostics/diagnostics_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

struct DiagnosticsLogSlot {
    std::mutex mutex;
    std::shared_ptr<DiagnosticsLog> log;
};

DiagnosticsLogSlot &diagnosticsLogSlot() {
    static DiagnosticsLogSlot instance;
    return instance;
}

// One line per entry: a line break inside a message must not forge a second entry.
QString diagnosticsOneLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

DiagnosticsLog::DiagnosticsLog(QString folder, std::shared_ptr<const KnownSecrets> secrets)
    : m_folder(std::move(folder)), m_secrets(secrets ? std::move(secrets) : runSecrets()) {}

void DiagnosticsLog::conceal(const QString &identity) {
    const QString trimmed = identity.trimmed();
    if (trimmed.isEmpty())
        return;
    std::lock_guard lock(m_mutex);
    // The HTML-escaped form is kept as well, so an identity quoted from markup is caught;
    // duplicates are skipped.
    for (const QString &form : {trimmed, trimmed.toHtmlEscaped()})
        if (!m_identities.contains(form))
            m_identities.append(form);
}

QString DiagnosticsLog::filePath(int age) const {
    const QString name = age == 0 ? QString::fromLatin1(fileName)
                                  : QStringLiteral("brantel.%1.log").arg(age);
    return QDir(m_folder).filePath(name);
}

QString DiagnosticsLog::scrubbed(QString text) const {
    // Runs only from write, under m_mutex, which also guards m_identities.
    QStringList hidden = m_secrets->forms() + m_identities;
    // A text that contains another is replaced first, so that no part of it is left.
    std::sort(hidden.begin(), hidden.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &secret : std::as_const(hidden))
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("[Filtered]"), Qt::CaseInsensitive);
    return text;
}

void DiagnosticsLog::rotateIfFull(qint64 adding) {
    const QFileInfo current(filePath(0));
    // E.g. with 1048000 bytes on disk, a 600-byte line makes 1048600, which is above 1048576, so
    // the file rotates; a missing file never does.
    if (!current.exists() || current.size() + adding <= rotationSize)
        return;
    // With five kept, age 4 is removed to free its name, then ages 3 down to 0 each move one up,
    // so the new current file starts empty.
    QFile::remove(filePath(keptFiles - 1));
    for (int age = keptFiles - 2; age >= 0; --age)
        QFile::rename(filePath(age), filePath(age + 1));
}

void DiagnosticsLog::write(const QString &text) {
    std::lock_guard lock(m_mutex);
    const QByteArray line = (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' +
                             diagnosticsOneLine(scrubbed(text)) + u'\n')
                                .toUtf8();
    if (!QDir().mkpath(m_folder))
        return;
    rotateIfFull(line.size());
    QFile file(filePath(0));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Set on each write, so a file freshly created after rotation gets owner-only access too.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(line);
}

void DiagnosticsLog::request(const QString &kind, std::chrono::milliseconds duration, const QString &result) {
    write(QStringLiteral("request %1 %2 ms result %3").arg(kind).arg(duration.count()).arg(result));
}

void DiagnosticsLog::error(const QString &type, const QString &message) {
    write(QStringLiteral("error %1: %2").arg(type, message));
}

void installDiagnosticsLog(std::shared_ptr<DiagnosticsLog> log) {
    std::lock_guard lock(diagnosticsLogSlot().mutex);
    diagnosticsLogSlot().log = std::move(log);
}

std::shared_ptr<DiagnosticsLog> diagnosticsLog() {
    std::lock_guard lock(diagnosticsLogSlot().mutex);
    return diagnosticsLogSlot().log;
}
