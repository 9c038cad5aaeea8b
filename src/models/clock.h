#pragma once

// Where "now" comes from for the values that depend on it (running time entries, times of day,
// today's lists). The app reads the system's local time; a test fixes the moment.

#include <QDate>
#include <QDateTime>

#include <optional>

class Clock {
public:
    // Local time.
    static QDateTime now();
    static QDate today() { return now().date(); }

    // Fixes now while it lives; they nest, the innermost wins. UI thread only.
    class Fixed {
    public:
        explicit Fixed(QDateTime now);
        ~Fixed();
        Fixed(const Fixed &) = delete;
        Fixed &operator=(const Fixed &) = delete;

    private:
        std::optional<QDateTime> m_previous;
    };

private:
    static std::optional<QDateTime> &fixed();
};
