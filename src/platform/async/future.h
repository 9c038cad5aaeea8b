#pragma once

// Awaiting QFuture results on the calling thread, with the job's own exception. QtConcurrent
// wraps every exception that is not a QException into QUnhandledException; callers want the
// original type (a parse error stays a parse error), so it is unwrapped here.

#include <QException>
#include <QFuture>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

// Thrown when a future ends without a result and without an error: its job never ran.
class FutureCanceledException : public std::runtime_error {
public:
    FutureCanceledException() : std::runtime_error("The background job was cancelled before it ran") {}
};

template<typename T> QCoro::Task<T> awaitFuture(QFuture<T> future) {
    if (!future.isFinished()) {
        // A future that finishes before setFuture still reaches the watcher as a posted event.
        QFutureWatcher<T> watcher;
        watcher.setFuture(future);
        co_await qCoro(&watcher, &QFutureWatcherBase::finished);
    }
    try {
        future.waitForFinished();
    } catch (const QUnhandledException &wrapped) {
        if (wrapped.exception())
            std::rethrow_exception(wrapped.exception());
        throw;
    }
    if constexpr (std::is_void_v<T>) {
        if (future.isCanceled())
            throw FutureCanceledException();
    } else {
        if (future.resultCount() == 0)
            throw FutureCanceledException();
        co_return future.takeResult();
    }
}

// Runs a job on Qt's thread pool and awaits it; the job must not touch UI-thread objects.
template<typename Job> auto runConcurrent(Job job) -> QCoro::Task<std::invoke_result_t<std::decay_t<Job>>> {
    return awaitFuture(QtConcurrent::run(std::move(job)));
}
