#pragma once

// The app's one visual theme: palette, font and the style that draws Qt's controls, applied once
// to the application. Widgets that paint themselves take their colours from BrantelColors.

#include <QFont>
#include <QPalette>

class QApplication;

struct BrantelTheme {
    QPalette palette;
    QFont font;

    // Loads the bundled fonts first; needs a QGuiApplication.
    static BrantelTheme build();

    // Installs the style, palette and font on the application.
    void applyTo(QApplication &application) const;
};
