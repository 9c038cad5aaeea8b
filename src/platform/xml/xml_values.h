#pragma once

// The wire forms the app writes: flags "1"/"0", days "yyyy-MM-dd" with a four-digit year
// (year 999 is "0999"), times "HH:mm:ss". An invalid day or time gives the empty text.

#include <QDate>
#include <QString>
#include <QTime>

QString xmlFlag(bool value);
QString xmlDay(const QDate &day);
QString xmlTime(const QTime &time);
