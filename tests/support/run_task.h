/*
 * A driver coroutine awaits the task, keeps its value or exception, and sets a flag at its end,
 * while the caller spins the event loop in 10 ms slices until the flag is set or the deadline
 * passes. A timeout raises std::runtime_error; otherwise the kept exception is rethrown or the
 * value moved out.
 */
#pragma once

// Drives a QCoro task to its end on the test's event loop and hands back its value or rethrows
// its exception. QCoro::waitFor never returns when the task throws, hence this helper.

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace testing_support {

template<typename T>
T runTask(QCoro::Task<T> task, int timeoutMs = 30000) {
    std::exception_ptr error;
    bool done = false;
    // A void task yields nothing to store, so that case has its own driver without a result slot.
    if constexpr (std::is_void_v<T>) {
        auto driver = [](QCoro::Task<T> inner, std::exception_ptr &err, bool &finished) -> QCoro::Task<> {
            try {
                co_await inner;
            } catch (...) {
                err = std::current_exception();
            }
            finished = true;
        };
        // The driver writes to error and done through references to this frame, so they are
        // declared before it and outlive the loop.
        auto running = driver(std::move(task), error, done);
        QDeadlineTimer deadline(timeoutMs);
        while (!done && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!done)
            throw std::runtime_error("task did not finish in time");
        if (error)
            std::rethrow_exception(error);
    } else {
        // std::optional holds the value because T need not be default-constructible.
        std::optional<T> result;
        auto driver = [](QCoro::Task<T> inner, std::optional<T> &out, std::exception_ptr &err,
                         bool &finished) -> QCoro::Task<> {
            try {
                out.emplace(co_await inner);
            } catch (...) {
                err = std::current_exception();
            }
            finished = true;
        };
        auto running = driver(std::move(task), result, error, done);
        QDeadlineTimer deadline(timeoutMs);
        while (!done && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!done)
            throw std::runtime_error("task did not finish in time");
        if (error)
            std::rethrow_exception(error);
        // Reached only when the driver finished without an exception, which is when it has
        // emplaced the result.
        return std::move(*result);
    }
}

} // namespace testing_support
