#pragma once

// The begin and end texts of time entries as moments: an ISO date-time (with a zone that
// instant, without one local time), or a time of day "H:mm", "HH:mm" or "HH:mm:ss" on a given
// local day.

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

class EntryMoments {
public:
    // `today` is the day that times of day belong to.
    explicit EntryMoments(QDate today) : m_today(today) {}

    // Milliseconds since the epoch; none for an empty text, one of no such form, or a local time
    // that the change to summer time skips.
    std::optional<qint64> parse(const QString &text);

private:
    std::optional<qint64> localMoment(QDate date, int msecsOfDay);

    QDate m_today;
    // A day list holds thousands of local times on a few days: the zone is asked once per hour
    // of a day. None marks an hour with a change of offset, which is converted value by value.
    QHash<qint64, std::optional<int>> m_offsetOfHour;
};
