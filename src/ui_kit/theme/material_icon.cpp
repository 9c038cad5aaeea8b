/*
 * Draws glyphs of the bundled icon font. paint centres the glyph in a box and sizes it to the
 * box's shorter side. pixmap and icon both go through paint, the icon by way of a painted icon
 * engine that redraws at each requested size.
 */
#include "ui_kit/theme/material_icon.h"

#include "ui_kit/theme/bundled_fonts.h"
#include "ui_kit/theme/painted_icon_engine.h"

#include <QPainter>

QFont materialIconFont(int pixelSize) {
    loadBundledFonts();
    QFont font(materialIconsFamily);
    font.setPixelSize(pixelSize);
    // A missing glyph must show as missing, not as a letter of another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString MaterialIcon::glyph() const {
    // The code point becomes one UCS-4 character, which QString may hold as a surrogate pair.
    return QString::fromUcs4(&codePoint, 1);
}

void MaterialIcon::paint(QPainter &painter, const QRectF &box, const QColor &color) const {
    if (isNull())
        return;
    const qreal side = qMin(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The pixel size is the shorter side rounded, and at least 1: a 24x16 box draws the glyph at
    // 16 pixels.
    painter.setFont(materialIconFont(qMax(1, qRound(side))));
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, glyph());
    painter.restore();
}

QPixmap MaterialIcon::pixmap(int pixelSize, const QColor &color, qreal devicePixelRatio) const {
    // The backing store is scaled by the device pixel ratio, while painting stays in logical
    // pixels: 24 at ratio 2 gives 48x48 device pixels.
    QPixmap result(QSize(pixelSize, pixelSize) * devicePixelRatio);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, QRectF(0, 0, pixelSize, pixelSize), color);
    return result;
}

QIcon MaterialIcon::icon(const QColor &color) const {
    // A copy of the icon is captured by value, so the returned QIcon does not depend on this
    // object staying alive.
    const MaterialIcon glyphIcon = *this;
    return paintedIcon(color, [glyphIcon](QPainter &painter, const QRectF &box, const QColor &c) {
        glyphIcon.paint(painter, box, c);
    });
}
