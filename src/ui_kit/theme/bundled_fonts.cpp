#include "ui_kit/theme/bundled_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QSet>
#include <QStringList>

#include <iterator>

// Outside any namespace: the macro declares the resource's initialiser at this scope.
static void initBundledFontResources() {
    // The resources live in a static library; naming them keeps the linker from dropping them.
    Q_INIT_RESOURCE(bundled_fonts);
}

namespace {

const char *const bundledFontFiles[] = {
    "OpenSans-Regular.ttf", "OpenSans-Semibold.ttf",   "OpenSans-Italic.ttf",       "OpenSans-SemiboldItalic.ttf",
    "OpenSans-Bold.ttf",    "OpenSans-BoldItalic.ttf", "MaterialIcons-Regular.ttf",
};
constexpr int firstScreenFontCount = 2;

void registerBundledFonts(int count) {
    static QSet<int> registered;
    static const bool prepared = [] {
        initBundledFontResources();
        // The theme names its family "OpenSans"; the files call it "Open Sans".
        QFont::insertSubstitution(openSansFamily, QStringLiteral("Open Sans"));
        return true;
    }();
    Q_UNUSED(prepared)
    for (int index = 0; index < count; ++index) {
        if (registered.contains(index))
            continue;
        registered.insert(index);
        const QString path = QStringLiteral(":/fonts/") + QLatin1String(bundledFontFiles[index]);
        const QResource resource(path);
        // Stored uncompressed: the font database reads the resource's own bytes, without a copy.
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                              resource.size())
                                    : resource.uncompressedData();
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
            qWarning("Bundled font %s could not be loaded", bundledFontFiles[index]);
    }
}

} // namespace

void loadBundledFonts() {
    registerBundledFonts(int(std::size(bundledFontFiles)));
}

void loadFirstScreenFonts() {
    registerBundledFonts(firstScreenFontCount);
}
