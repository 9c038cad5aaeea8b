#include "ui_kit/theme/app_logo.h"

#include <QImage>
#include <QPainter>

// Outside any namespace: the macro declares the resource's initialiser at this scope.
static const QImage &logoImage() {
    // The resources live in a static library; naming them keeps the linker from dropping them.
    static const QImage image = [] {
        Q_INIT_RESOURCE(app_logo);
        return QImage(appLogoPath);
    }();
    return image;
}

QPixmap appLogo(int height, qreal devicePixelRatio) {
    const QImage &image = logoImage();
    if (image.isNull() || height <= 0)
        return {};
    QPixmap scaled = QPixmap::fromImage(image.scaledToHeight(qRound(height * devicePixelRatio), Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QPixmap appLogoTinted(int height, const QColor &color, qreal devicePixelRatio) {
    QPixmap logo = appLogo(height, devicePixelRatio);
    if (logo.isNull())
        return logo;
    QPainter painter(&logo);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(logo.rect(), color);
    return logo;
}
