/*
 * Draws and sizes push buttons by the widget's ButtonLook. drawPushButton reads the look, picks
 * metrics and state colours, and paints the bevel (border ring and fill) over the whole rect. It
 * then draws the label inside the rect inset by the two-pixel border budget plus the look's
 * padding. pushButtonSize adds the same inset, so painting and size hints agree. Sheet rows draw
 * their own left-aligned icon and text, while the other looks hand a recoloured copy of the option
 * to the style's label drawing.
 */
#include "ui_kit/theme/push_button_painter.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/button_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

struct PushButtonColours {
    QColor fill;
    QColor border;
    int borderWidth;
    QColor text;
};

struct PushButtonMetrics {
    int padding;   // beside the contents, inside the border budget
    int minHeight; // including the border budget
    int radius;
};

// Each side reserves two pixels for a border whether one is drawn or not, so a two-pixel focus
// border fits without changing the size.
constexpr int pushButtonBorderBudget = 2;

QColor pushButtonAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

// Filled and outlined share the default of padding 14, minimum height 50 and radius 5.
PushButtonMetrics pushButtonMetrics(ButtonLook look) {
    switch (look) {
    case ButtonLook::compact:
        return {12, 34, 6};
    case ButtonLook::sheetRow:
        return {14, 48, 0};
    case ButtonLook::filled:
    case ButtonLook::outlined:
        break;
    }
    return {14, 50, 5};
}

PushButtonColours pushButtonColours(ButtonLook look, QStyle::State state) {
    using namespace BrantelColors;
    const bool enabled = state & QStyle::State_Enabled;
    // Sunken and checked (State_On) both count as pressed, so a checked toggle button keeps the
    // pressed colours.
    const bool pressed = state & (QStyle::State_Sunken | QStyle::State_On);
    const bool hovered = state & QStyle::State_MouseOver;
    const bool focused = state & QStyle::State_HasFocus;
    switch (look) {
    case ButtonLook::sheetRow:
        // Sheet rows have no border (invalid colour, width 0) and get the fieldFill colour only
        // when they are enabled and hovered or focused.
        return {enabled && (hovered || focused) ? fieldFill : QColor(Qt::transparent), QColor(), 0,
                enabled ? darkText : disabledText};
    case ButtonLook::outlined: {
        if (!enabled)
            return {Qt::transparent, disabledBackground, 1, disabledText};
        // The outline takes the filled button's state colours; the focus ring wins over them.
        const QColor outline = pressed ? primary.darker(115) : hovered ? primary.darker(106) : primary;
        // The outlined fill is a tint of primary: 20% alpha when pressed, 10% when hovered,
        // transparent otherwise.
        const QColor fill = pressed   ? pushButtonAlpha(primary, 0.2)
                            : hovered ? pushButtonAlpha(primary, 0.1)
                                      : QColor(Qt::transparent);
        // Focus turns the outline accent and widens it from 1 to 2, which still fits the border
        // budget.
        return {fill, focused ? accent : outline, focused ? 2 : 1, accent};
    }
    case ButtonLook::filled:
    case ButtonLook::compact:
        break;
    }
    if (!enabled)
        return {disabledBackground, disabledBackground, 2, disabledText};
    // The border matches the fill unless the button is focused, so the two-pixel ring shows only
    // as the accent focus colour.
    const QColor fill = pressed ? primary.darker(115) : hovered ? primary.darker(106) : primary;
    return {fill, focused ? accent : fill, 2, onPrimary};
}

void paintPushButtonBevel(QPainter &painter, const QRect &rect, const PushButtonColours &colours, int radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    painter.setPen(Qt::NoPen);
    const QRectF outer(rect);
    // An invalid border colour means no ring, and the fill then covers the whole rect.
    const int width = colours.border.isValid() ? colours.borderWidth : 0;
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    // The inner radius shrinks by the border width so the ring stays even round the corners:
    // radius 5 with width 2 gives 3.
    const qreal innerRadius = qMax(0, radius - width);
    if (width > 0) {
        QPainterPath ring;
        // Odd-even filling turns the inner rounded rect into a hole, so only the ring is painted
        // and a transparent fill shows the background through it.
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(outer, radius, radius);
        ring.addRoundedRect(inner, innerRadius, innerRadius);
        painter.setBrush(colours.border);
        painter.drawPath(ring);
    }
    // A fully transparent fill is skipped.
    if (colours.fill.alpha() > 0) {
        painter.setBrush(colours.fill);
        painter.drawRoundedRect(inner, innerRadius, innerRadius);
    }
    painter.restore();
}

void paintSheetRowLabel(const QStyle &style, const QStyleOptionButton &option, QPainter &painter, const QRect &contents,
                        const QColor &text) {
    QRect textRect = contents;
    if (!option.icon.isNull()) {
        const QRect iconRect(contents.left(), contents.center().y() - option.iconSize.height() / 2 + 1,
                             option.iconSize.width(), option.iconSize.height());
        option.icon.paint(&painter, iconRect);
        // The text starts four pixels after the icon's right edge.
        textRect.setLeft(iconRect.right() + 1 + 4);
    }
    QPalette palette = option.palette;
    palette.setColor(QPalette::ButtonText, text);
    style.drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette,
                       option.state & QStyle::State_Enabled, option.text, QPalette::ButtonText);
}

} // namespace

void drawPushButton(const QStyle &style, const QStyleOptionButton &option, QPainter &painter, const QWidget *widget) {
    const ButtonLook look = buttonLookOf(widget);
    const PushButtonMetrics metrics = pushButtonMetrics(look);
    const PushButtonColours colours = pushButtonColours(look, option.state);
    paintPushButtonBevel(painter, option.rect, colours, metrics.radius);
    const int inset = pushButtonBorderBudget + metrics.padding;
    const QRect contents = option.rect.adjusted(inset, 0, -inset, 0);
    if (look == ButtonLook::sheetRow) {
        paintSheetRowLabel(style, option, painter, contents, colours.text);
        return;
    }
    QStyleOptionButton label = option;
    label.rect = contents;
    label.palette.setColor(QPalette::ButtonText, colours.text);
    // The label copy loses its focus flag; focus is shown by the border colour instead.
    label.state &= ~QStyle::State_HasFocus;
    style.drawControl(QStyle::CE_PushButtonLabel, &label, &painter, widget);
}

QSize pushButtonSize(const QStyleOptionButton &, const QSize &contents, const QWidget *widget) {
    const PushButtonMetrics metrics = pushButtonMetrics(buttonLookOf(widget));
    const int inset = pushButtonBorderBudget + metrics.padding;
    // The width is the contents (at least 32) plus both insets. The height is the contents plus
    // the budget on both sides, but at least the look's minimum: 20-high contents in a filled
    // button give max(24, 50) = 50.
    return {qMax(contents.width(), 32) + 2 * inset,
            qMax(contents.height() + 2 * pushButtonBorderBudget, metrics.minHeight)};
}
