/*
 * Formats values into the wire forms by zero-padding each part with QString::arg. A time of
 * 9:05:07 becomes "09:05:07", and milliseconds are never written.
 */
#include "platform/xml/xml_values.h"

namespace {

QString padded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString xmlFlag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString xmlDay(const QDate &day) {
    if (!day.isValid())
        return {};
    return padded(day.year(), 4) + u'-' + padded(day.month(), 2) + u'-' + padded(day.day(), 2);
}

QString xmlTime(const QTime &time) {
    if (!time.isValid())
        return {};
    return padded(time.hour(), 2) + u':' + padded(time.minute(), 2) + u':' + padded(time.second(), 2);
}
