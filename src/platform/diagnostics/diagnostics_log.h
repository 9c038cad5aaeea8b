#pragma once

// The local log for support: start, version, platform, every request kind with its duration and
// result code, and errors by type and message. It is meant to be sent to support as it is, so it
// holds no envelope, and every line loses the run's secrets (password, tokens, PIN) and the
// user's identity (user name, tenant code) before it reaches the disk. The file is rotated at a
// fixed size and only the newest few are kept.

#include "platform/known_secrets.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <mutex>

class DiagnosticsLog {
public:
    static constexpr qint64 rotationSize = 1024 * 1024;
    // The current file and the older ones together.
    static constexpr int keptFiles = 5;
    static constexpr const char *fileName = "brantel.log";

    explicit DiagnosticsLog(QString folder, std::shared_ptr<const KnownSecrets> secrets = runSecrets());

    const QString &folder() const { return m_folder; }

    // A user name or tenant code seen during the run; never written from then on. Thread-safe.
    void conceal(const QString &identity);

    // All thread-safe; a line that cannot be written is dropped.
    void write(const QString &text);
    void request(const QString &kind, std::chrono::milliseconds duration, const QString &result);
    void error(const QString &type, const QString &message);

    // The path of the file at the given age: 0 is the current one.
    QString filePath(int age) const;

private:
    QString scrubbed(QString text) const;
    void rotateIfFull(qint64 adding);

    QString m_folder;
    std::shared_ptr<const KnownSecrets> m_secrets;
    mutable std::mutex m_mutex;
    QStringList m_identities;
};

// The run's log, or none (tests, and before start-up): then nothing is written. Thread-safe.
void installDiagnosticsLog(std::shared_ptr<DiagnosticsLog> log);
std::shared_ptr<DiagnosticsLog> diagnosticsLog();
