#pragma once

// The date and time texts the server sends: "yyyy-MM-dd", optionally followed by "T" (or a
// blank) and "HH:mm", optional seconds and a fraction, and an optional zone ("Z", "+02:00",
// "+0200", "+02"). A value with a zone keeps its offset (date() and time() are as written;
// toLocalTime() gives the local moment); a value without one is local time.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// None when the text (trimmed) is not of that form or names no real day or time.
std::optional<QDateTime> parseIsoDateTime(QStringView text);

// The same text in its parts, for readers that convert many values and can spare QDateTime.
struct IsoDateTimeFields {
    QDate date;
    int msecsOfDay = 0;
    // Seconds ahead of UTC; none for local time.
    std::optional<int> offsetSeconds;
};
std::optional<IsoDateTimeFields> parseIsoDateTimeFields(QStringView text);

// The day as written, for fields that are used as a calendar day.
std::optional<QDate> parseIsoDay(QStringView text);
