/*
 * Builds two icons by passing paintedIcon a drawing lambda that gets a painter, the box to fill
 * and a color. Each lambda works only from that box and color, scaling its strokes to the box.
 */
#include "ui_kit/lists/painted_icon.h"

#include "ui_kit/theme/painted_icon_engine.h"

#include <QPainter>
#include <QPainterPath>

QIcon crossIcon(const QColor &color, qreal stroke) {
    return paintedIcon(color, [stroke](QPainter &painter, const QRectF &box, const QColor &c) {
        // Insetting by half the stroke keeps the round caps inside the box. With stroke 2 in a
        // 16-pixel box, the lines run from 1 to 15.
        const QRectF square = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
        painter.setPen(QPen(c, stroke, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(square.topLeft(), square.bottomRight());
        painter.drawLine(square.topRight(), square.bottomLeft());
    });
}

QIcon funnelIcon(const QColor &color, bool filled) {
    return paintedIcon(color, [filled](QPainter &painter, const QRectF &box, const QColor &c) {
        // The funnel of Material's filter icon, on its 24-unit grid.
        const qreal unit = qMin(box.width(), box.height()) / 24.0;
        // The 24-unit grid is scaled by the shorter side and centred. A 48 by 32 box gives a unit
        // of 32/24, about 1.33, with the funnel square in the middle.
        const QPointF origin = box.center() - QPointF(12 * unit, 12 * unit);
        const auto at = [&](qreal x, qreal y) { return origin + QPointF(x * unit, y * unit); };
        QPainterPath path(at(4, 5));
        path.lineTo(at(20, 5));
        path.lineTo(at(14, 12.5));
        path.lineTo(at(14, 19));
        path.lineTo(at(10, 21));
        path.lineTo(at(10, 12.5));
        path.closeSubpath();
        // The pen width scales with the unit too, so the outline keeps its proportion. When filled
        // is set, the same path is also filled in the color.
        painter.setPen(QPen(c, 1.8 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(filled ? QBrush(c) : QBrush(Qt::NoBrush));
        painter.drawPath(path);
    });
}
