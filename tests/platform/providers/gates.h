#pragma once

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <memory>
#include <vector>

// Asynchronous computations that finish when the test says so, in any order: each call of
// wait() suspends on a gate of its own, and open(i, v) resumes the i-th with v.
class Gates {
public:
    QCoro::Task<int> wait() {
        auto gate = std::make_shared<Gate>();
        m_gates.push_back(gate);
        return waitOn(gate);
    }

    void open(std::size_t index, int value) {
        auto gate = m_gates.at(index);
        gate->value = value;
        gate->open = true;
        if (gate->waiter)
            std::exchange(gate->waiter, nullptr).resume();
    }

    std::size_t count() const { return m_gates.size(); }

private:
    struct Gate {
        bool open = false;
        int value = 0;
        std::coroutine_handle<> waiter;
    };
    struct Awaiter {
        std::shared_ptr<Gate> gate;
        bool await_ready() const noexcept { return gate->open; }
        void await_suspend(std::coroutine_handle<> handle) { gate->waiter = handle; }
        int await_resume() const noexcept { return gate->value; }
    };

    static QCoro::Task<int> waitOn(std::shared_ptr<Gate> gate) {
        // A named awaiter: g++ 12 destroys a braced temporary awaiter twice.
        Awaiter opened{gate};
        co_return co_await opened;
    }

    std::vector<std::shared_ptr<Gate>> m_gates;
};
