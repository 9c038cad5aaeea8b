/*
 * Installs a terminate handler and a Qt message handler that write a crash report through the
 * current SentryService. Both then hand over to the handlers they replaced. The target is an
 * atomic pointer because either handler can run on any thread.
 */
#include "observability/crash_capture.h"

#include "observability/error_description.h"
#include "observability/sentry_service.h"
#include "observability/stack_trace.h"

#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

namespace {

std::atomic<SentryService *> target{nullptr};
std::terminate_handler previousTerminate = nullptr;
QtMessageHandler previousMessageHandler = nullptr;

[[noreturn]] void onTerminate() {
    // Only the first terminate writes a report; a second one, whether from another thread or from
    // inside the report, goes straight on to the previous handler and abort.
    static std::atomic_flag entered;
    if (!entered.test_and_set()) {
        if (SentryService *service = target.load()) {
            const std::exception_ptr error = std::current_exception();
            const ErrorDescription description =
                error ? describeError(error)
                      : ErrorDescription{QStringLiteral("std::terminate"),
                                         QStringLiteral("terminate called without an active exception")};
            service->writeCrashReport(description, captureStackTrace(1), QStringLiteral("std::terminate"));
        }
    }
    if (previousTerminate)
        previousTerminate();
    // Reached when there is no previous handler or when it returns.
    std::abort();
}

void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg) {
        // The report is written before the message is passed on, since Qt ends the process once a
        // fatal message has been handled.
        if (SentryService *service = target.load())
            service->writeCrashReport({QStringLiteral("qFatal"), message}, captureStackTrace(1),
                                      QStringLiteral("qFatal"));
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

void installCrashCapture(SentryService *service) {
    target.store(service);
    static std::once_flag installed;
    // call_once keeps a second install from saving this file's own handlers as the previous ones,
    // which would chain them to themselves.
    std::call_once(installed, [] {
        previousTerminate = std::set_terminate(onTerminate);
        previousMessageHandler = qInstallMessageHandler(onQtMessage);
    });
}

void removeCrashCapture(const SentryService *service) {
    SentryService *expected = const_cast<SentryService *>(service);
    // Clears the target only while it is still this service, so a service installed later stays.
    target.compare_exchange_strong(expected, nullptr);
}
