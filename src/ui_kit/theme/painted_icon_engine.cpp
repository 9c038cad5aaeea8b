/*
 * Backs a QIcon with a drawing function and a colour. Every paint or pixmap request from Qt calls
 * the function afresh at the requested size and scale, so the icon is never scaled from a stored
 * bitmap. The Disabled mode draws with the colour's alpha cut to 38%, and the icon state is
 * ignored.
 */
#include "ui_kit/theme/painted_icon_engine.h"

#include <QIconEngine>
#include <QPainter>

namespace {

constexpr qreal disabledOpacity = 0.38;

class PaintedIconEngine final : public QIconEngine {
public:
    PaintedIconEngine(QColor color, IconDraw draw) : m_color(std::move(color)), m_draw(std::move(draw)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * disabledOpacity);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_draw(*painter, QRectF(rect), color);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The pixmap has size × scale device pixels but is painted in logical coordinates through
        // its pixel ratio.
        QPixmap result(size * scale);
        result.setDevicePixelRatio(scale);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    // A clone copies the colour and the function object, so copies of the icon draw alike.
    QIconEngine *clone() const override { return new PaintedIconEngine(m_color, m_draw); }
    QString key() const override { return QStringLiteral("PaintedIcon"); }

private:
    QColor m_color;
    IconDraw m_draw;
};

} // namespace

QIcon paintedIcon(const QColor &color, IconDraw draw) {
    return QIcon(new PaintedIconEngine(color, std::move(draw)));
}
