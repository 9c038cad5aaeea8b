/*
 * Paints and measures a framed line edit. drawLineEditPanel fills a shape with rounded top and
 * square bottom corners and draws a line along the bottom edge. lineEditContents and lineEditSize
 * use the same padding and line constants, so the text area and the size hint match what is
 * painted.
 */
#include "ui_kit/theme/line_edit_painter.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int lineEditRadius = 4;
// Padding beside the text (left and right, top, bottom) and the line below it.
constexpr int lineEditPaddingSide = 10;
constexpr int lineEditPaddingTop = 4;
constexpr int lineEditPaddingBottom = 6;
constexpr int lineEditLine = 2;

} // namespace

void drawLineEditPanel(const QStyleOptionFrame &option, QPainter &painter) {
    using namespace BrantelColors;
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool focused = option.state & QStyle::State_HasFocus;
    const QRectF box(option.rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath fill;
    // The path starts at the bottom left, climbs, rounds both top corners and comes back down, so
    // only the top corners are rounded.
    fill.moveTo(box.bottomLeft());
    fill.lineTo(box.left(), box.top() + lineEditRadius);
    fill.arcTo(QRectF(box.left(), box.top(), 2 * lineEditRadius, 2 * lineEditRadius), 180, -90);
    fill.lineTo(box.right() - lineEditRadius, box.top());
    fill.arcTo(QRectF(box.right() - 2 * lineEditRadius, box.top(), 2 * lineEditRadius, 2 * lineEditRadius), 90, -90);
    fill.lineTo(box.bottomRight());
    fill.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fieldFill);
    painter.drawPath(fill);
    // The line is a plain filled rect with antialiasing off, so it stays sharp on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor disabledLine = Qt::black;
    disabledLine.setAlphaF(0.38);
    // A disabled field gets a one-pixel line in 38% black; an enabled one gets two pixels, in
    // primary while focused and in underline otherwise.
    const int line = enabled ? lineEditLine : 1;
    // The line starts at bottom - line + 1 because QRect's bottom is inclusive: for a rect
    // spanning y 0 to 29 with a line of 2, rows 28 and 29 are filled.
    painter.fillRect(QRect(option.rect.left(), option.rect.bottom() - line + 1, option.rect.width(), line),
                     !enabled ? disabledLine : focused ? primary : underline);
    painter.restore();
}

// The bottom inset covers both the padding and the line: a 200x40 rect at the origin leaves
// 180x28, starting at x 10 and y 4.
QRect lineEditContents(const QRect &rect) {
    return rect.adjusted(lineEditPaddingSide, lineEditPaddingTop, -lineEditPaddingSide,
                         -(lineEditPaddingBottom + lineEditLine));
}

// The inverse of lineEditContents: contents of 180x28 give 200x40.
QSize lineEditSize(const QSize &contents) {
    return contents + QSize(2 * lineEditPaddingSide, lineEditPaddingTop + lineEditPaddingBottom + lineEditLine);
}
