/*
 * Converts the begin and end texts of time entries into milliseconds since the epoch. parse first
 * tries a full ISO date-time and falls back to a bare time of day on m_today. Values with a zone
 * are computed directly; local ones go through localMoment, which caches each hour's UTC offset so
 * the time zone is asked once per hour rather than once per value.
 */
#include "models/entry_moment.h"

#include "models/iso_date_time.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int digitsValue(QStringView digits) {
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

// "H:mm", "HH:mm" or "HH:mm:ss".
std::optional<QTime> timeOfDay(QStringView text) {
    // The colon must be the second or third character, so there are one or two hour digits: "7:30"
    // and "07:30" pass, ":30" and "123:30" fail.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 1 || colon > 2)
        return std::nullopt;
    const QStringView hours = text.left(colon);
    const QStringView rest = text.mid(colon + 1);
    // After the colon there are either exactly two minute digits, or minutes, a colon and two
    // seconds; "7:3" and "7:30:5" fail.
    if (rest.size() != 2 && !(rest.size() == 5 && rest[2] == u':'))
        return std::nullopt;
    const QStringView minutes = rest.left(2);
    // Without seconds the view is empty, which allDigits accepts and digitsValue turns into 0.
    const QStringView seconds = rest.size() == 5 ? rest.mid(3) : QStringView();
    if (!allDigits(hours) || !allDigits(minutes) || !allDigits(seconds))
        return std::nullopt;
    const QTime time(digitsValue(hours), digitsValue(minutes), digitsValue(seconds));
    // QTime rejects out-of-range parts, so "25:00" gives none.
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// Midnight UTC of the day, in milliseconds since the epoch.
qint64 msecsOfUtcDay(QDate date) {
    constexpr qint64 unixEpochJulianDay = 2440588;
    return (date.toJulianDay() - unixEpochJulianDay) * 86'400'000;
}

} // namespace

std::optional<qint64> EntryMoments::parse(const QString &text) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto fields = parseIsoDateTimeFields(trimmed)) {
        if (!fields->offsetSeconds)
            return localMoment(fields->date, fields->msecsOfDay);
        // A zoned value is fixed: UTC midnight plus the time, less the offset.
        // "2024-03-01T10:00+01:00" gives midnight + 10 h − 1 h, that is 09:00 UTC.
        return msecsOfUtcDay(fields->date) + fields->msecsOfDay - qint64(*fields->offsetSeconds) * 1000;
    }
    if (const auto time = timeOfDay(trimmed))
        return localMoment(m_today, time->msecsSinceStartOfDay());
    return std::nullopt;
}

std::optional<qint64> EntryMoments::localMoment(QDate date, int msecsOfDay) {
    const int hour = msecsOfDay / 3'600'000;
    // Day times 24 plus the hour gives each hour of each day its own key.
    const qint64 key = date.toJulianDay() * 24 + hour;
    auto cached = m_offsetOfHour.find(key);
    if (cached == m_offsetOfHour.end()) {
        const QDateTime first(date, QTime(hour, 0));
        const QDateTime last(date, QTime(hour, 59, 59, 999));
        std::optional<int> offset;
        // The first and last millisecond of the hour must exist and share an offset. Otherwise
        // none is cached and every value in that hour is converted by QDateTime itself.
        if (first.isValid() && last.isValid() && first.offsetFromUtc() == last.offsetFromUtc())
            offset = first.offsetFromUtc();
        cached = m_offsetOfHour.insert(key, offset);
    }
    if (*cached)
        return msecsOfUtcDay(date) + msecsOfDay - qint64(**cached) * 1000;
    const QDateTime moment(date, QTime::fromMSecsSinceStartOfDay(msecsOfDay));
    // A local time skipped by the change to summer time is invalid here and gives none.
    if (!moment.isValid())
        return std::nullopt;
    return moment.toMSecsSinceEpoch();
}
