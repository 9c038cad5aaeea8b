#pragma once

#include <QString>

// Button texts read "&" as the mark of a keyboard shortcut; the app's labels ("Termine &
// Aufgaben") mean the character itself.
inline QString literalButtonText(QString label) { return label.replace(QLatin1Char('&'), QStringLiteral("&&")); }
