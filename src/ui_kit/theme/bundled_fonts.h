#pragma once

#include <QString>

// Registers the fonts bundled as resources (Open Sans, Material Icons) with the font database,
// each face once per process, and makes the family name "OpenSans" resolve to Open Sans. Needs a
// QGuiApplication.
void loadBundledFonts();

// Registers only the faces the first screen shows (Open Sans regular and semibold); every face
// costs start-up time, so the rest follows with loadBundledFonts() once the first frame is shown.
void loadFirstScreenFonts();

inline const QString openSansFamily = QStringLiteral("OpenSans");
inline const QString materialIconsFamily = QStringLiteral("Material Icons");
