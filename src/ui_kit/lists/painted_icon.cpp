#include "ui_kit/lists/painted_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Disabled icons fade as the font's icons do.
constexpr qreal disabledOpacity = 0.38;

class PaintedIconEngine final : public QIconEngine {
public:
    using Draw = std::function<void(QPainter &, const QRectF &, const QColor &)>;

    PaintedIconEngine(QColor color, Draw draw) : m_color(std::move(color)), m_draw(std::move(draw)) {}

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
        QPixmap result(size * scale);
        result.setDevicePixelRatio(scale);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QIconEngine *clone() const override { return new PaintedIconEngine(m_color, m_draw); }
    QString key() const override { return QStringLiteral("PaintedIcon"); }

private:
    QColor m_color;
    Draw m_draw;
};

} // namespace

QIcon crossIcon(const QColor &color, qreal stroke) {
    return QIcon(
        new PaintedIconEngine(color, [stroke](QPainter &painter, const QRectF &box, const QColor &c) {
            const QRectF square = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
            painter.setPen(QPen(c, stroke, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(square.topLeft(), square.bottomRight());
            painter.drawLine(square.topRight(), square.bottomLeft());
        }));
}

QIcon funnelIcon(const QColor &color, bool filled) {
    return QIcon(
        new PaintedIconEngine(color, [filled](QPainter &painter, const QRectF &box, const QColor &c) {
            // The funnel of Material's filter icon, on its 24-unit grid.
            const qreal unit = qMin(box.width(), box.height()) / 24.0;
            const QPointF origin = box.center() - QPointF(12 * unit, 12 * unit);
            const auto at = [&](qreal x, qreal y) { return origin + QPointF(x * unit, y * unit); };
            QPainterPath path(at(4, 5));
            path.lineTo(at(20, 5));
            path.lineTo(at(14, 12.5));
            path.lineTo(at(14, 19));
            path.lineTo(at(10, 21));
            path.lineTo(at(10, 12.5));
            path.closeSubpath();
            painter.setPen(QPen(c, 1.8 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(filled ? QBrush(c) : QBrush(Qt::NoBrush));
            painter.drawPath(path);
        }));
}
