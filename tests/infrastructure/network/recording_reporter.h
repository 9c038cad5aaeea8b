#pragma once

// An ErrorReporter that keeps what it is told, installed for the life of a test.

#include "platform/error_reporter.h"

#include <QStringList>

#include <memory>

struct RecordedReport {
    QString kind; // "error" or "server"
    QString text; // the error's what(), or the server's message
    QString hint; // the hint, or the request type
    QString code; // the response code of a server report
    std::exception_ptr error;
};

class RecordingReporter : public ErrorReporter {
public:
    QCoro::Task<> reportError(std::exception_ptr error, QString hint, QString) override {
        QString text;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            text = QString::fromUtf8(e.what());
        } catch (...) {
        }
        reports.append({QStringLiteral("error"), text, hint, QString(), error});
        co_return;
    }
    QCoro::Task<> reportServerError(QString message, QString requestType, QString responseCode) override {
        reports.append({QStringLiteral("server"), message, requestType, responseCode, nullptr});
        co_return;
    }

    QList<RecordedReport> reports;
};

// Installs a fresh recording reporter and restores the silent one when it goes.
class InstalledRecorder {
public:
    InstalledRecorder() : m_reporter(std::make_shared<RecordingReporter>()) {
        installErrorReporter(m_reporter);
    }
    ~InstalledRecorder() { installErrorReporter(nullptr); }

    QList<RecordedReport> &reports() const { return m_reporter->reports; }

private:
    std::shared_ptr<RecordingReporter> m_reporter;
};
