#pragma once

#include <QColor>

// The server's colour values: a 24-bit RGB number (bits above 23 ignored), 0 meaning "none",
// shown as the app's blue.
QColor colorFromRgbValue(qint64 value);
