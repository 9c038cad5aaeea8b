/*
 * Checks how QtConcurrent-style jobs and QFuture are turned into coroutine tasks. runConcurrent
 * must deliver a job's value. An exception thrown by the job must come back with its own type,
 * whether it derives from std::runtime_error or from QException, and not as a Qt wrapper.
 * awaitFuture on a future whose promise was dropped unfinished must raise FutureCanceledException.
 */
#include "platform/async/future.h"

#include "support/run_task.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <stdexcept>

using testing_support::runTask;

namespace {

class FormatFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Overriding raise and clone lets this QException be copied and rethrown with its own type, which
// the void-job check relies on.
class QtStyleFault : public QException {
public:
    void raise() const override { throw *this; }
    QtStyleFault *clone() const override { return new QtStyleFault(*this); }
};

TEST(RunConcurrent, ReturnsTheJobsValue) {
    EXPECT_EQ(runTask(runConcurrent([] { return QStringLiteral("parsed"); })), QStringLiteral("parsed"));
}

TEST(RunConcurrent, RethrowsTheOriginalExceptionNotQtsWrapper) {
    try {
        // The lambda is declared to return int, so the non-void path is covered; the void path
        // follows below.
        runTask(runConcurrent([]() -> int { throw FormatFault("bad xml || ROH: x"); }));
        FAIL() << "no exception";
    } catch (const FormatFault &error) {
        EXPECT_STREQ(error.what(), "bad xml || ROH: x");
    }
    EXPECT_THROW(runTask(runConcurrent([] { throw FormatFault("void job"); })), FormatFault);
    EXPECT_THROW(runTask(runConcurrent([] { throw QtStyleFault(); })), QtStyleFault);
}

TEST(AwaitFuture, FutureEndedWithoutResultFailsInsteadOfReturningGarbage) {
    QFuture<int> future;
    {
        // The promise is started but never given a result or finished, so the future has no value
        // to read.
        QPromise<int> promise;
        future = promise.future();
        promise.start();
    } // dropped unfinished: Qt cancels it

    EXPECT_THROW(runTask(awaitFuture(future)), FutureCanceledException);
}

} // namespace
