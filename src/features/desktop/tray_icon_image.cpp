/*
 * Draws the notification-area icon from one recipe in several square sizes, so the platform can
 * pick the pixmap it needs. Apart from the size, the icon varies only in how the clock face is
 * filled: the running colour or white.
 */
#include "features/desktop/tray_icon_image.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <initializer_list>

namespace {

const QColor kTrayInk{0x1E2B45};

// Every shape is placed in 256 units and only the scale follows the size; for example, at 16
// pixels the factor is 16/256 = 0.0625.
QPixmap trayPixmap(int size, bool running) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on the 256-unit grid of the program icon.
    painter.scale(size / 256.0, size / 256.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BrantelColors::primary);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    QFont font;
    font.setBold(true);
    font.setPixelSize(190);
    painter.setFont(font);
    painter.setPen(kTrayInk);
    painter.drawText(QRectF(-18, -6, 256, 256), Qt::AlignCenter, QStringLiteral("B"));
    painter.setPen(QPen(kTrayInk, 10));
    painter.setBrush(running ? BrantelColors::recordingRunning : QColor(Qt::white));
    painter.drawEllipse(QPointF(186, 186), 52, 52);
    painter.drawLine(QPointF(186, 186), QPointF(186, 152));
    painter.drawLine(QPointF(186, 186), QPointF(210, 196));
    return pixmap;
}

} // namespace

QIcon trayIconImage(bool running) {
    QIcon icon;
    // Five pixmaps from 16 to 64 pixels.
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(trayPixmap(size, running));
    return icon;
}
