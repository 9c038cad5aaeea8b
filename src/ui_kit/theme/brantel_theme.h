#pragma once

// The app's one visual theme: palette, font and style sheet, applied once to the application.
// Widgets that paint themselves take their colours from BrantelColors.

#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

struct BrantelTheme {
    QPalette palette;
    QFont font;
    QString styleSheet;

    // Loads the bundled fonts first; needs a QGuiApplication.
    static BrantelTheme build();

    // Installs the style, palette, font and style sheet on the application.
    void applyTo(QApplication &application) const;
};
