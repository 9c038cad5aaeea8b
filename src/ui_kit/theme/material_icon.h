#pragma once

// An icon of the bundled Material Icons font, named through material_icons.h:
// `MaterialIcons::settings.icon(BrantelColors::iconGrey)`.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

struct MaterialIcon {
    char32_t codePoint = 0;

    constexpr bool isNull() const { return codePoint == 0; }
    friend constexpr bool operator==(MaterialIcon, MaterialIcon) = default;

    // The text that draws the icon in materialIconFont().
    QString glyph() const;
    // Draws the glyph centred in `box`, as large as its shorter side.
    void paint(QPainter &painter, const QRectF &box, const QColor &color) const;
    QPixmap pixmap(int pixelSize, const QColor &color, qreal devicePixelRatio = 1.0) const;
    // Sharp at every size; faded when the widget showing it is disabled.
    QIcon icon(const QColor &color) const;
};

QFont materialIconFont(int pixelSize);
