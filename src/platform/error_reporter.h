#pragma once

// The one door through which every layer reports unexpected failures and server refusals. The
// observability layer installs the real reporter at start-up; until then reports go nowhere.

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;

    // Both operations never throw to the caller; callers that must not wait start them with
    // startDetached (async/start_detached.h) or simply drop the eagerly started task.
    virtual QCoro::Task<> reportError(std::exception_ptr error, QString hint, QString stack) = 0;
    virtual QCoro::Task<> reportServerError(QString message, QString requestType, QString responseCode) = 0;
};

// Replaces the process-wide reporter; a null pointer restores the silent default.
void installErrorReporter(std::shared_ptr<ErrorReporter> reporter);

// The installed reporter, never null. Hold the returned pointer only for the call at hand.
std::shared_ptr<ErrorReporter> errorReporter();
