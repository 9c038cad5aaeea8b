/*
 * Paints a PanelLook (fill brush, optional border with per-side widths, separate top and bottom
 * radii) and defines the named looks. paintPanel draws in one of two ways. An equal border on all
 * four sides is stroked along a rounded outline with the fill inside it. Any other border is laid
 * as straight strips over the filled shape.
 */
#include "ui_kit/theme/panel_look.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Builds a clockwise path starting just after the top-left corner, with top corners of topRadius
// and bottom corners of bottomRadius. Each radius is capped at half the height, so a 10-high rect
// with radius 8 gets 5.
QPainterPath panelLookPath(const QRectF &rect, qreal topRadius, qreal bottomRadius) {
    QPainterPath path;
    // With no rounding at all, a plain rectangle is enough.
    if (topRadius <= 0 && bottomRadius <= 0) {
        path.addRect(rect);
        return path;
    }
    const qreal top = qMin(topRadius, rect.height() / 2);
    const qreal bottom = qMin(bottomRadius, rect.height() / 2);
    path.moveTo(rect.left() + top, rect.top());
    path.lineTo(rect.right() - top, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * top, rect.top(), 2 * top, 2 * top), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottom);
    path.arcTo(QRectF(rect.right() - 2 * bottom, rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    path.lineTo(rect.left() + bottom, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    path.lineTo(rect.left(), rect.top() + top);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * top, 2 * top), 180, -90);
    path.closeSubpath();
    return path;
}

// True only for the same nonzero width on all four sides, as in the card's QMargins(1, 1, 1, 1).
bool panelLookHasEvenBorder(const QMargins &widths) {
    return widths.left() > 0 && widths.left() == widths.top() && widths.left() == widths.right() &&
           widths.left() == widths.bottom();
}

} // namespace

void paintPanel(QPainter &painter, const QRect &rect, const PanelLook &look) {
    painter.save();
    const bool rounded = look.topRadius > 0 || look.bottomRadius > 0;
    // Antialiasing is used only for rounded panels, so square ones stay crisp on pixel edges.
    painter.setRenderHint(QPainter::Antialiasing, rounded);
    const QMargins &widths = look.borderWidths;
    if (look.border.isValid() && panelLookHasEvenBorder(widths)) {
        // An even border is drawn as a rounded outline; the fill stays inside it.
        const qreal half = widths.left() / 2.0;
        const QRectF outline = QRectF(rect).adjusted(half, half, -half, -half);
        const QPainterPath path = panelLookPath(outline, look.topRadius - half, look.bottomRadius - half);
        painter.setPen(QPen(look.border, widths.left()));
        painter.setBrush(look.fill);
        painter.drawPath(path);
        painter.restore();
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill);
    painter.drawPath(panelLookPath(QRectF(rect), look.topRadius, look.bottomRadius));
    // Uneven borders are strips over the fill along each side with a nonzero width; the strips
    // stay square even where the fill is rounded.
    if (look.border.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (widths.top() > 0)
            painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), widths.top()), look.border);
        // bottom - width + 1 puts the strip on the last rows, since QRect's bottom is inclusive.
        if (widths.bottom() > 0)
            painter.fillRect(QRect(rect.left(), rect.bottom() - widths.bottom() + 1, rect.width(), widths.bottom()),
                             look.border);
        if (widths.left() > 0)
            painter.fillRect(QRect(rect.left(), rect.top(), widths.left(), rect.height()), look.border);
        if (widths.right() > 0)
            painter.fillRect(QRect(rect.right() - widths.right() + 1, rect.top(), widths.right(), rect.height()),
                             look.border);
    }
    painter.restore();
}

namespace PanelLooks {

PanelLook card() {
    return {BrantelColors::surface, BrantelColors::hairline, QMargins(1, 1, 1, 1), 6, 6};
}

PanelLook containerHeader() {
    // In ObjectBoundingMode, 0 to 1 spans the filled shape, so the gradient runs from top to
    // bottom at any panel size.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, BrantelColors::headerGradientTop);
    gradient.setColorAt(1, BrantelColors::headerGradientBottom);
    // The line below is a bottom border of width 1, which goes through the strip path because the
    // border is uneven.
    return {QBrush(gradient), BrantelColors::headerLine, QMargins(0, 0, 0, 1), 5, 0};
}

PanelLook bar() { return {BrantelColors::barBackground, BrantelColors::hairline, QMargins(0, 0, 0, 1), 0, 0}; }

PanelLook bottomBar() { return {BrantelColors::surface, BrantelColors::hairline, QMargins(0, 1, 0, 0), 0, 0}; }

PanelLook page() { return fill(BrantelColors::pageBackground); }

PanelLook dialog() { return fill(BrantelColors::surface, 6); }

// An invalid border colour means no border; the top is rounded by 6 and the bottom stays square.
PanelLook sheet() { return {BrantelColors::surface, QColor(), QMargins(), 6, 0}; }

// Used for fill-only looks, with the same radius on top and bottom.
PanelLook fill(const QColor &colour, int radius) { return {colour, QColor(), QMargins(), radius, radius}; }

} // namespace PanelLooks
