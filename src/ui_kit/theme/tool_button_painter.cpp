/*
 * Draws a tool button in layers: a background (the toggle box, or a translucent shade when pressed
 * or hovered), a one-pixel focus ring, then the base style's label in a padded rect with colours
 * chosen by the look, and a down arrow when the button has a menu. toolButtonSize adds the same
 * padding plus a fixed slack, so the size hint and the label rect agree. The look is read from the
 * widget's property on each call, so a null widget is drawn and sized as plain.
 */
#include "ui_kit/theme/tool_button_painter.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

namespace {

constexpr int toolButtonRadius = 4;
// Room around the contents beyond the padding, which the icons have always been centred in.
constexpr int toolButtonSlack = 3;

// Returns base with only its alpha replaced; black at 0.06 gives a faint wash over whatever lies
// beneath.
QColor toolButtonShade(const QColor &base, qreal alpha) {
    QColor colour = base;
    colour.setAlphaF(alpha);
    return colour;
}

constexpr int toggleRadius = 6;

// Padding is taken off the button rect before the label is drawn and added back by toolButtonSize.
QMargins toolButtonPadding(ToolButtonLook look) {
    switch (look) {
    case ToolButtonLook::link:
        return {8, 4, 8, 4};
    case ToolButtonLook::toggle:
        return {7, 1, 7, 1}; // the outline and 6 beside the contents
    case ToolButtonLook::plain:
    case ToolButtonLook::onPrimary:
    case ToolButtonLook::lightText:
        break;
    }
    return {4, 4, 4, 4};
}

// A toggle shows its state by fill and outline, never by a shade under the pointer.
void drawToggleBox(const QStyleOptionToolButton &option, QPainter &painter) {
    using namespace BrantelColors;
    // State_On is the checked state of a checkable button.
    const bool checked = option.state & QStyle::State_On;
    QColor tint = primary;
    tint.setAlphaF(0.1);
    QColor outline = checked ? primary : hairline;
    // Focus overrides the outline colour whether the box is checked or not.
    if (option.state & QStyle::State_HasFocus)
        outline = accent;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays sharp inside
    // option.rect.
    const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(surface);
    painter.drawRoundedRect(box, toggleRadius, toggleRadius);
    // The 10% tint goes over the opaque surface, so the checked fill does not depend on what lies
    // behind the button.
    if (checked) {
        painter.setBrush(tint);
        painter.drawRoundedRect(box, toggleRadius, toggleRadius);
    }
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, toggleRadius - 0.5, toggleRadius - 0.5);
    painter.restore();
}

} // namespace

void drawToolButton(const QStyle &style, const QStyleOptionToolButton &option, QPainter &painter,
                    const QWidget *widget) {
    using namespace BrantelColors;
    const ToolButtonLook look = toolButtonLookOf(widget);
    const bool toggle = look == ToolButtonLook::toggle;
    const bool onPrimaryBar = look == ToolButtonLook::onPrimary;
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool pressed = option.state & QStyle::State_Sunken;
    const bool hovered = option.state & QStyle::State_MouseOver;
    QColor shade;
    // A toggle leaves shade invalid, so no shade is drawn for it; pressed wins over hovered, and a
    // disabled button gets no shade. On the primary bar, press and hover use the same white.
    if (toggle)
        drawToggleBox(option, painter);
    else if (enabled && pressed)
        shade = onPrimaryBar ? toolButtonShade(Qt::white, 0.18) : toolButtonShade(Qt::black, 0.12);
    else if (enabled && hovered)
        shade = onPrimaryBar ? toolButtonShade(Qt::white, 0.18) : toolButtonShade(Qt::black, 0.06);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(option.rect);
    if (shade.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(box, toolButtonRadius, toolButtonRadius);
    }
    // A toggle shows focus through its outline colour in drawToggleBox, so this ring is only for
    // the other looks.
    if (!toggle && (option.state & QStyle::State_HasFocus)) {
        painter.setPen(QPen(onPrimaryBar ? onPrimary : accent, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), toolButtonRadius - 0.5, toolButtonRadius - 0.5);
    }
    painter.restore();

    QStyleOptionToolButton label = option;
    label.rect = option.rect.marginsRemoved(toolButtonPadding(look));
    // Disabled wins over every look; otherwise lightText shares onPrimary's white and link uses
    // the accent colour.
    QColor text = darkText;
    if (!enabled)
        text = disabledText;
    else if (onPrimaryBar || look == ToolButtonLook::lightText)
        text = onPrimary;
    else if (look == ToolButtonLook::link)
        text = accent;
    // Both roles get the colour, since the label drawing may read either one.
    label.palette.setColor(QPalette::ButtonText, text);
    label.palette.setColor(QPalette::WindowText, text);
    // The label is drawn as at rest; press and check are shown only by the shade and the toggle
    // box.
    label.state &= ~(QStyle::State_Sunken | QStyle::State_On);
    style.drawControl(QStyle::CE_ToolButtonLabel, &label, &painter, widget);
    if (option.features & QStyleOptionToolButton::HasMenu) {
        // The small arrow in the corner of a button that opens a menu.
        const int indicator = style.pixelMetric(QStyle::PM_MenuButtonIndicator, &option, widget);
        QStyleOptionToolButton arrow = label;
        // visualRect mirrors the rect for right-to-left layouts. With an indicator of 12, the
        // arrow is 6x6, from right()-7 to right()-2 and from bottom()-7 to bottom()-2.
        arrow.rect = QStyle::visualRect(option.direction, option.rect,
                                        QRect(option.rect.right() + 5 - indicator,
                                              option.rect.y() + option.rect.height() - indicator + 4, indicator - 6,
                                              indicator - 6));
        style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, widget);
    }
}

QSize toolButtonSize(const QSize &contents, const QWidget *widget) {
    const QMargins padding = toolButtonPadding(toolButtonLookOf(widget));
    // A link with 40x16 contents grows to 56x24 by padding, then to 59x27 with the slack.
    return contents.grownBy(padding) + QSize(toolButtonSlack, toolButtonSlack);
}
