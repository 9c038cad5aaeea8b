#include "ui_kit/theme/bundled_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFont>

namespace {

void registerFonts() {
    const QStringList files = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file) < 0)
            qWarning("Bundled font %s could not be loaded", qPrintable(file));
    }
    // The theme names its family "OpenSans"; the files call it "Open Sans".
    QFont::insertSubstitution(openSansFamily, QStringLiteral("Open Sans"));
}

} // namespace

void loadBundledFonts() {
    // The resources live in a static library; naming them keeps the linker from dropping them.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(bundled_fonts);
        registerFonts();
        return true;
    }();
    Q_UNUSED(loaded)
}
