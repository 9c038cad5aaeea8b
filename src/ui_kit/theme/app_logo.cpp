#include "ui_kit/theme/app_logo.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

// Outside any namespace: the macro declares the resource's initialiser at this scope.
static void initAppLogoResources() {
    // The resources live in a static library; naming them keeps the linker from dropping them.
    static const bool initialised = [] {
        Q_INIT_RESOURCE(app_logo);
        return true;
    }();
    Q_UNUSED(initialised)
}

// Read as PNG by Qt's own reader: left to guess, Qt would load every image format plugin to
// ask whether it knows the file.
static QImage readAppLogo(const QString &path) {
    initAppLogoResources();
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

static const QImage &logoImage() {
    static const QImage image = readAppLogo(appLogoPath);
    return image;
}

QPixmap appLogo(int height, qreal devicePixelRatio) {
    if (height <= 0)
        return {};
    const int pixels = qRound(height * devicePixelRatio);
    QPixmap scaled;
    if (pixels == appLogo120Pixels)
        scaled = QPixmap::fromImage(readAppLogo(appLogo120Path));
    if (scaled.isNull()) {
        const QImage &image = logoImage();
        if (image.isNull())
            return {};
        scaled = QPixmap::fromImage(image.scaledToHeight(pixels, Qt::SmoothTransformation));
    }
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QPixmap appLogoTinted(int height, const QColor &color, qreal devicePixelRatio) {
    const QPixmap logo = appLogo(height, devicePixelRatio);
    if (logo.isNull())
        return logo;
    // The emblem's letter is white on orange: filling every visible pixel would turn the emblem
    // into a blank tile. Light pixels become holes instead, so the letter shows the ground.
    QImage image = logo.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int lightest = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
            const double cover = qBound(0.0, (255 - lightest) / 64.0, 1.0);
            line[x] = qRgba(color.red(), color.green(), color.blue(), qRound(qAlpha(pixel) * cover));
        }
    }
    QPixmap tinted = QPixmap::fromImage(image);
    tinted.setDevicePixelRatio(devicePixelRatio);
    return tinted;
}
