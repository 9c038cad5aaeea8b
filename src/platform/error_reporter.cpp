/*
 * Keeps the process-wide reporter in one mutex-guarded slot, starting with one whose operations
 * finish at once. Installing null puts a fresh silent one back, so errorReporter never hands out
 * null.
 */
#include "platform/error_reporter.h"

#include <mutex>

namespace {

class SilentErrorReporter final : public ErrorReporter {
public:
    QCoro::Task<> reportError(std::exception_ptr, QString, QString) override { co_return; }
    QCoro::Task<> reportServerError(QString, QString, QString) override { co_return; }
};

struct ReporterSlot {
    std::mutex mutex;
    std::shared_ptr<ErrorReporter> reporter = std::make_shared<SilentErrorReporter>();
};

// Background workers may report too, hence the lock around the one slot.
ReporterSlot &slot() {
    static ReporterSlot instance;
    return instance;
}

} // namespace

void installErrorReporter(std::shared_ptr<ErrorReporter> reporter) {
    if (!reporter)
        reporter = std::make_shared<SilentErrorReporter>();
    std::lock_guard lock(slot().mutex);
    slot().reporter = std::move(reporter);
}

std::shared_ptr<ErrorReporter> errorReporter() {
    std::lock_guard lock(slot().mutex);
    // A shared copy keeps the reporter alive for the caller's call even if it is replaced
    // meanwhile.
    return slot().reporter;
}
