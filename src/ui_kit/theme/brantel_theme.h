#pragma once

// The app's one visual theme: palette, font and the style that draws Qt's controls, applied once
// to the application. Widgets that paint themselves take their colours from BrantelColors.

#include <QFont>
#include <QPalette>

class QApplication;

struct BrantelTheme {
    QPalette palette;
    QFont font;

    // Which bundled font faces build() registers: all, or those of the first screen alone (the
    // app registers the rest once its first frame is shown).
    enum class Faces { all, firstScreen };

    // Loads the bundled fonts first; needs a QGuiApplication.
    static BrantelTheme build(Faces faces = Faces::all);

    // Installs the style, palette and font on the application.
    void applyTo(QApplication &application) const;
};
