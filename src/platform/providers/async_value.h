#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

// The value of an asynchronous provider: loading, failed (with the error) or available. While it
// reloads it keeps the previous data, so a screen can show the old rows with a spinner.
template<typename T> class AsyncValue {
public:
    static AsyncValue loading() { return AsyncValue(std::nullopt, nullptr, true); }
    static AsyncValue data(T value) { return AsyncValue(std::move(value), nullptr, false); }
    static AsyncValue failure(std::exception_ptr error) { return AsyncValue(std::nullopt, error, false); }

    // Loading again, with this value's data (if any) kept as the previous data.
    AsyncValue reloading() const { return AsyncValue(m_value, nullptr, true); }

    bool isLoading() const { return m_loading; }
    bool hasValue() const { return m_value.has_value(); }
    bool hasError() const { return m_error != nullptr; }
    std::exception_ptr error() const { return m_error; }

    // The data; rethrows the error of a failed value.
    const T &value() const {
        if (m_value)
            return *m_value;
        if (m_error)
            std::rethrow_exception(m_error);
        throw std::logic_error("AsyncValue::value() while loading without previous data");
    }

    const T *valueOrNull() const { return m_value ? &*m_value : nullptr; }

private:
    AsyncValue(std::optional<T> value, std::exception_ptr error, bool loading)
        : m_value(std::move(value)), m_error(error), m_loading(loading) {}

    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_loading;
};
