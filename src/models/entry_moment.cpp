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
    const qsizetype colon = text.indexOf(u':');
    if (colon < 1 || colon > 2)
        return std::nullopt;
    const QStringView hours = text.left(colon);
    const QStringView rest = text.mid(colon + 1);
    if (rest.size() != 2 && !(rest.size() == 5 && rest[2] == u':'))
        return std::nullopt;
    const QStringView minutes = rest.left(2);
    const QStringView seconds = rest.size() == 5 ? rest.mid(3) : QStringView();
    if (!allDigits(hours) || !allDigits(minutes) || !allDigits(seconds))
        return std::nullopt;
    const QTime time(digitsValue(hours), digitsValue(minutes), digitsValue(seconds));
    return time.isValid() ? std::optional(time) : std::nullopt;
}

} // namespace

std::optional<qint64> EntryMoments::parse(const QString &text) const {
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    std::optional<QDateTime> moment = parseIsoDateTime(trimmed);
    if (!moment) {
        if (const auto time = timeOfDay(trimmed))
            moment = QDateTime(m_today, *time);
    }
    // A local time that the change to summer time skips names no moment.
    if (!moment || !moment->isValid())
        return std::nullopt;
    return moment->toMSecsSinceEpoch();
}
