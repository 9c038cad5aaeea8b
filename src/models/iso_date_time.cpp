/*
 * Parses the server's ISO-style date-time texts with a small hand-written scanner.
 * parseIsoDateTimeFields trims the text, then reads a date, an optional separator and time, and an
 * optional zone. Each step consumes from the same Scanner, and any leftover text fails the parse.
 * parseIsoDateTime and parseIsoDay build their QDateTime and QDate from those fields.
 */
#include "models/iso_date_time.h"

namespace {

// A cursor over the text that reads fixed-width digit groups.
class Scanner {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    // At the end, peek returns a null QChar that matches none of the tested characters, so take
    // fails there.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    bool take(QChar c) {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    // next does no bounds check; its callers use it only after peek or atDigit has shown that a
    // character is there.
    QChar next() { return m_text[m_pos++]; }

    // Exactly `width` ASCII digits.
    std::optional<int> digits(int width) {
        // Too few characters left fails before any is read, and the position moves only on
        // success.
        if (m_pos + width > m_text.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < width; ++i) {
            const char16_t c = m_text[m_pos + i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c - u'0');
        }
        m_pos += width;
        return value;
    }

    bool atDigit() const {
        const char16_t c = peek().unicode();
        return c >= u'0' && c <= u'9';
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

std::optional<QDate> readDate(Scanner &in) {
    const auto year = in.digits(4);
    if (!year || !in.take(u'-'))
        return std::nullopt;
    const auto month = in.digits(2);
    if (!month || !in.take(u'-'))
        return std::nullopt;
    const auto day = in.digits(2);
    if (!day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // QDate rejects days that do not exist, such as 2023-02-30.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> readTime(Scanner &in) {
    const auto hour = in.digits(2);
    if (!hour || !in.take(u':'))
        return std::nullopt;
    const auto minute = in.digits(2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    int millisecond = 0;
    // A fraction is read only after seconds. "10:30.5" leaves ".5" unread, which the zone reader
    // then rejects.
    if (in.take(u':')) {
        const auto seconds = in.digits(2);
        if (!seconds)
            return std::nullopt;
        second = *seconds;
        if (in.take(u'.') || in.take(u',')) {
            if (!in.atDigit())
                return std::nullopt;
            // Milliseconds are what QTime holds; further digits are dropped.
            int scale = 100;
            while (in.atDigit()) {
                // Each digit weighs a tenth of the one before: ".25" gives 200 + 50 = 250 ms. From
                // the fourth digit on, scale is 0 and the digit adds nothing.
                millisecond += scale * (in.next().unicode() - u'0');
                scale /= 10;
            }
        }
    }
    const QTime time(*hour, *minute, second, millisecond);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// The zone's offset from UTC in seconds.
std::optional<int> readZone(Scanner &in) {
    if (in.take(u'Z') || in.take(u'z'))
        return 0;
    const QChar sign = in.peek();
    if (sign != u'+' && sign != u'-')
        return std::nullopt;
    in.next();
    const auto hours = in.digits(2);
    if (!hours)
        return std::nullopt;
    int minutes = 0;
    if (!in.atEnd()) {
        // The colon is optional, so "+0200" and "+02:00" both read. "+02" ends the text before
        // this branch, so its minutes stay 0.
        in.take(u':');
        const auto read = in.digits(2);
        if (!read)
            return std::nullopt;
        minutes = *read;
    }
    // "+05:30" gives 5·3600 + 30·60 = 19800 seconds; hours above 23 or minutes above 59 fail.
    if (*hours > 23 || minutes > 59)
        return std::nullopt;
    const int offset = *hours * 3600 + minutes * 60;
    return sign == u'-' ? -offset : offset;
}

} // namespace

std::optional<IsoDateTimeFields> parseIsoDateTimeFields(QStringView text) {
    Scanner in(text.trimmed());
    const auto date = readDate(in);
    if (!date)
        return std::nullopt;
    // A bare date is midnight, local time.
    if (in.atEnd())
        return IsoDateTimeFields{*date, 0, std::nullopt};
    if (!in.take(u'T') && !in.take(u't') && !in.take(u' '))
        return std::nullopt;
    const auto time = readTime(in);
    if (!time)
        return std::nullopt;
    if (in.atEnd())
        return IsoDateTimeFields{*date, time->msecsSinceStartOfDay(), std::nullopt};
    const auto offset = readZone(in);
    // A zone must be the last thing in the text.
    if (!offset || !in.atEnd())
        return std::nullopt;
    return IsoDateTimeFields{*date, time->msecsSinceStartOfDay(), offset};
}

std::optional<QDateTime> parseIsoDateTime(QStringView text) {
    const auto fields = parseIsoDateTimeFields(text);
    if (!fields)
        return std::nullopt;
    const QTime time = QTime::fromMSecsSinceStartOfDay(fields->msecsOfDay);
    if (!fields->offsetSeconds)
        return QDateTime(fields->date, time);
    // An offset of zero becomes a UTC value, any other offset a fixed-offset value, and no zone
    // gives local time.
    if (*fields->offsetSeconds == 0)
        return QDateTime(fields->date, time, Qt::UTC);
    return QDateTime(fields->date, time, Qt::OffsetFromUTC, *fields->offsetSeconds);
}

std::optional<QDate> parseIsoDay(QStringView text) {
    const auto moment = parseIsoDateTime(text);
    // The date part is taken as written; a zoned value is not converted to local time first.
    return moment ? std::optional(moment->date()) : std::nullopt;
}
