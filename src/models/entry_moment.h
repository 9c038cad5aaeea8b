#pragma once

// The begin and end texts of time entries as moments: an ISO date-time (with a zone that
// instant, without one local time), or a time of day "H:mm", "HH:mm" or "HH:mm:ss" on a given
// local day.

#include <QDate>
#include <QString>

#include <optional>

class EntryMoments {
public:
    // `today` is the day that times of day belong to.
    explicit EntryMoments(QDate today) : m_today(today) {}

    // Milliseconds since the epoch; none for an empty text or one of no such form.
    std::optional<qint64> parse(const QString &text) const;

private:
    QDate m_today;
};
