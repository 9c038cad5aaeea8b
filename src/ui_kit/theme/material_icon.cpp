#include "ui_kit/theme/material_icon.h"

#include "ui_kit/theme/bundled_fonts.h"

#include <QIconEngine>
#include <QPainter>

namespace {

// Disabled icons fade as Material's disabled content does.
constexpr qreal disabledOpacity = 0.38;

class GlyphIconEngine final : public QIconEngine {
public:
    GlyphIconEngine(MaterialIcon icon, QColor color) : m_icon(icon), m_color(std::move(color)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * disabledOpacity);
        m_icon.paint(*painter, rect, color);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap result(size * scale);
        result.setDevicePixelRatio(scale);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QIconEngine *clone() const override { return new GlyphIconEngine(m_icon, m_color); }
    QString key() const override { return QStringLiteral("MaterialIcon"); }

private:
    MaterialIcon m_icon;
    QColor m_color;
};

} // namespace

QFont materialIconFont(int pixelSize) {
    loadBundledFonts();
    QFont font(materialIconsFamily);
    font.setPixelSize(pixelSize);
    // A missing glyph must show as missing, not as a letter of another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString MaterialIcon::glyph() const { return QString::fromUcs4(&codePoint, 1); }

void MaterialIcon::paint(QPainter &painter, const QRectF &box, const QColor &color) const {
    if (isNull())
        return;
    const qreal side = qMin(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(materialIconFont(qMax(1, qRound(side))));
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, glyph());
    painter.restore();
}

QPixmap MaterialIcon::pixmap(int pixelSize, const QColor &color, qreal devicePixelRatio) const {
    QPixmap result(QSize(pixelSize, pixelSize) * devicePixelRatio);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, QRectF(0, 0, pixelSize, pixelSize), color);
    return result;
}

QIcon MaterialIcon::icon(const QColor &color) const { return QIcon(new GlyphIconEngine(*this, color)); }
