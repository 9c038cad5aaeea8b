#pragma once

// Starts a task that nobody awaits. QCoro drops the exception of such a task silently, so what
// it throws is handed to a callback instead, or to the error reporter under a hint.

#include "platform/error_reporter.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <utility>

using DetachedErrorHandler = std::function<void(std::exception_ptr)>;

namespace async_detail {

template<typename T> QCoro::Task<> awaitDetached(QCoro::Task<T> task, DetachedErrorHandler onError) {
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    if (error && onError)
        onError(error);
}

} // namespace async_detail

template<typename T> void startDetached(QCoro::Task<T> task, DetachedErrorHandler onError) {
    // The coroutine frame outlives the returned task object and frees itself when done.
    async_detail::awaitDetached(std::move(task), std::move(onError));
}

template<typename T> void startDetached(QCoro::Task<T> task, QString hint) {
    startDetached(std::move(task), [hint = std::move(hint)](std::exception_ptr error) {
        errorReporter()->reportError(error, hint, QString());
    });
}
