/*
 * Rounds absence balances to one decimal and counts requested days.
 */
#include "features/awaytimes/away_time_figures.h"

#include <cmath>

QString awayTimeFigure(double value) {
    // For example, 12.26 gives 122.6 tenths, which rounds to 123 and reads "12.3". An input of
    // -0.04 gives -0.0 tenths, which reads "0".
    const double tenths = std::round(value * 10.0);
    if (tenths == 0.0)
        return QStringLiteral("0");
    if (std::fmod(tenths, 10.0) == 0.0)
        return QString::number(qint64(tenths / 10.0));
    return QString::number(tenths / 10.0, 'f', 1);
}

// A request for a single day gives 1.
qint64 requestedDayCount(QDate from, QDate to) { return from.daysTo(to) + 1; }
