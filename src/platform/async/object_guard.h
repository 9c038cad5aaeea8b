#pragma once

// Ends a coroutine of an object that may be destroyed while it waits (a closed page, a dropped
// row). Take the guard before the first co_await and test it after every one:
//
//     const ObjectGuard guard(this);
//     const auto entries = co_await service.loadDay(day);
//     if (!guard)
//         co_return;

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <optional>
#include <type_traits>

template<typename T> class ObjectGuard {
    static_assert(std::is_base_of_v<QObject, T>, "ObjectGuard watches QObjects");

public:
    explicit ObjectGuard(T *object) : m_object(object) {}

    bool isAlive() const { return !m_object.isNull(); }
    explicit operator bool() const { return isAlive(); }

    T *get() const { return m_object.data(); }
    T *operator->() const { return m_object.data(); }

private:
    QPointer<T> m_object;
};

template<typename T> ObjectGuard(T *) -> ObjectGuard<T>;

// Awaits a task on behalf of an owner. The result is empty when the owner was destroyed while
// waiting; a failure is then dropped too, since nothing is left that could show it.
template<typename T>
QCoro::Task<std::optional<T>> awaitWhileAlive(const QObject *owner, QCoro::Task<T> task) {
    const QPointer<const QObject> guard(owner);
    try {
        T value = co_await task;
        if (!guard)
            co_return std::nullopt;
        co_return std::optional<T>(std::move(value));
    } catch (...) {
        if (!guard)
            co_return std::nullopt;
        throw;
    }
}

// The same for a task without a value: true when the owner is still alive.
inline QCoro::Task<bool> awaitWhileAlive(const QObject *owner, QCoro::Task<> task) {
    const QPointer<const QObject> guard(owner);
    try {
        co_await task;
    } catch (...) {
        if (!guard)
            co_return false;
        throw;
    }
    co_return !guard.isNull();
}
