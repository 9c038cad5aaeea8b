#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

// The result of one asynchronous computation as seen by those who await it. Several coroutines
// may wait; each gets its own copy of the value (or the error).
template<typename T> class FutureOutcome {
public:
    bool isSettled() const { return m_settled; }

    void settle(std::optional<T> value, std::exception_ptr error) {
        m_value = std::move(value);
        m_error = error;
        m_settled = true;
        auto waiters = std::move(m_waiters);
        m_waiters.clear();
        for (auto waiter : waiters)
            waiter.resume();
    }

    // Settles from the event loop, for callers in the middle of tearing something down.
    static void settleLater(std::shared_ptr<FutureOutcome> outcome, std::exception_ptr error) {
        if (!QCoreApplication::instance()) {
            outcome->settle(std::nullopt, error);
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [outcome, error] { outcome->settle(std::nullopt, error); },
            Qt::QueuedConnection);
    }

    T result() const {
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

    struct Awaiter {
        std::shared_ptr<FutureOutcome> outcome;
        bool await_ready() const noexcept { return outcome->m_settled; }
        void await_suspend(std::coroutine_handle<> waiter) { outcome->m_waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };

private:
    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_settled = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};
