#pragma once

// One worker thread that runs jobs strictly in the order they were handed over, so that a job
// sees everything earlier jobs did (the database keeps its connection on such a thread). Each
// job is awaited on the calling thread; its value or its exception comes back there.

#include "platform/async/future.h"

#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

class SerialWorker {
public:
    explicit SerialWorker(const QString &name);
    // Runs every job handed over so far to its end, then stops the thread.
    ~SerialWorker();

    SerialWorker(const SerialWorker &) = delete;
    SerialWorker &operator=(const SerialWorker &) = delete;

    // The job runs on the worker thread and must touch only what belongs to that thread.
    template<typename Job> auto run(Job job) -> QCoro::Task<std::invoke_result_t<Job &>> {
        using Result = std::invoke_result_t<Job &>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        // Events posted to one receiver are delivered in posting order: that is the call order.
        QMetaObject::invokeMethod(
            m_context.get(),
            [promise, job = std::move(job)]() mutable {
                try {
                    if constexpr (std::is_void_v<Result>)
                        job();
                    else
                        promise->addResult(job());
                } catch (...) {
                    promise->setException(std::current_exception());
                }
                promise->finish();
            },
            Qt::QueuedConnection);
        return awaitFuture(std::move(future));
    }

    bool isWorkerThread() const { return QThread::currentThread() == &m_thread; }

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_context;
};
