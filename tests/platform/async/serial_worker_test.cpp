/*
 * Tests SerialWorker, which runs each job handed to run on one named thread of its own, one after
 * another in call order, and returns a coroutine task for the job's result. Results are fetched
 * with runTask. The tests check call order and thread identity, and that an exception comes back
 * with its type and leaves the worker usable. They also check that destruction waits for jobs
 * already handed over, and that move-only captures and results pass through.
 */
#include "platform/async/serial_worker.h"

#include "support/run_task.h"

#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using testing_support::runTask;

namespace {

class ParseFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

TEST(SerialWorker, RunsJobsInCallOrderOnItsOwnThread) {
    SerialWorker worker(QStringLiteral("test-worker"));
    std::vector<int> ran;
    std::vector<QCoro::Task<QThread *>> tasks;
    for (int i = 0; i < 50; ++i) {
        // ran is written only by jobs on the worker thread and read only after every task has been
        // awaited.
        tasks.push_back(worker.run([&ran, i] {
            // Early jobs take longer, so a pool would finish them out of order.
            QThread::usleep(i < 5 ? 2000 : 0);
            ran.push_back(i);
            return QThread::currentThread();
        }));
    }
    for (auto &task : tasks) {
        QThread *thread = runTask(std::move(task));
        EXPECT_NE(thread, QThread::currentThread());
        EXPECT_EQ(thread->objectName(), QStringLiteral("test-worker"));
    }

    std::vector<int> expected(50);
    for (int i = 0; i < 50; ++i)
        expected[std::size_t(i)] = i;
    EXPECT_EQ(ran, expected);
}

TEST(SerialWorker, CarriesTheJobsExceptionBackWithItsType) {
    SerialWorker worker(QStringLiteral("test-worker"));

    EXPECT_THROW(runTask(worker.run([]() -> int { throw ParseFault("broken"); })), ParseFault);
    EXPECT_THROW(runTask(worker.run([] { throw ParseFault("broken"); })), ParseFault);
    EXPECT_EQ(runTask(worker.run([] { return QStringLiteral("still working"); })),
              QStringLiteral("still working"));
}

TEST(SerialWorker, DestructionRunsTheJobsHandedOverBefore) {
    // Atomic because the jobs increment it on the worker thread, while the test thread reads it
    // after the worker's scope ends.
    std::atomic<int> done = 0;
    {
        SerialWorker worker(QStringLiteral("test-worker"));
        for (int i = 0; i < 10; ++i)
            worker.run([&done] {
                QThread::usleep(1000);
                ++done;
            });
    }
    EXPECT_EQ(done, 10);
}

TEST(SerialWorker, AcceptsMoveOnlyJobsAndResults) {
    SerialWorker worker(QStringLiteral("test-worker"));
    auto owned = std::make_unique<int>(7);

    const std::unique_ptr<int> result =
        runTask(worker.run([owned = std::move(owned)]() mutable { return std::move(owned); }));

    ASSERT_TRUE(result);
    EXPECT_EQ(*result, 7);
}

} // namespace
