#pragma once

#include <QString>
#include <QTime>

// The dashboard's greeting for a local time of day: good morning before 10:00, good day until
// 16:59, good evening from 17:00; followed by ", " and the full name when there is one.
QString greeting(QTime time, const QString &fullName);
