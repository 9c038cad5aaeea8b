#pragma once

// How the absences screens count and write their figures.

#include <QDate>
#include <QString>

// A balance with at most one decimal: 12.26 reads "12.3", 10.0 reads "10", and a value that
// rounds to zero reads "0" whatever its sign.
QString awayTimeFigure(double value);

// The calendar days from `from` to `to`, both included; counted by date, so a change of the
// clocks in between makes no difference.
qint64 requestedDayCount(QDate from, QDate to);
