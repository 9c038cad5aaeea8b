#pragma once

#include <QString>

// Registers the fonts bundled as resources (Open Sans, Material Icons) with the font database,
// once per process, and makes the family name "OpenSans" resolve to Open Sans. Needs a
// QGuiApplication.
void loadBundledFonts();

inline const QString openSansFamily = QStringLiteral("OpenSans");
inline const QString materialIconsFamily = QStringLiteral("Material Icons");
