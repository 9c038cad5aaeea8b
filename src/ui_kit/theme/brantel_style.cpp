/*
 * Implements BrantelStyle as a proxy over Fusion. Each override takes the elements it restyles and
 * hands painting and sizing to the kit's painter helpers or to the drawing functions here;
 * everything else goes to QProxyStyle, which forwards it to Fusion. One check on a line edit's
 * frame width decides its panel, its size and its contents rectangle. The dropdown popup is both
 * given a styled frame by styleHint and outlined by drawPrimitive. polish adjusts the fonts and
 * palettes of widgets as they take the style.
 */
#include "ui_kit/theme/brantel_style.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/line_edit_painter.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/menu_painter.h"
#include "ui_kit/theme/push_button_painter.h"
#include "ui_kit/theme/tab_painter.h"
#include "ui_kit/theme/text_look.h"
#include "ui_kit/theme/tool_button_painter.h"

#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The frame around the list a dropdown opens.
bool isDropdownPopup(const QWidget *widget) {
    // Matched by Qt's internal class name, since that container has no public type; a null widget
    // counts as no popup.
    return widget && widget->inherits("QComboBoxPrivateContainer");
}

bool hasLineEditFrame(const QStyleOption *option) {
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // A line edit with a lineWidth of 0 is frameless, and so is an option that is not a frame
    // option.
    return frame && frame->lineWidth > 0;
}

void drawCheckBoxIndicator(const QStyleOption *option, QPainter *painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool checked = option->state & QStyle::State_On;
    const bool partial = option->state & QStyle::State_NoChange;
    // For an 18-pixel indicator, the box is 16 by 16 from (1,1), and the tick or dash is painted
    // in the 14 by 14 square inside it.
    const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A partial state (NoChange) is filled like a checked one but shows a dash instead of a tick.
    if (checked || partial) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? BrantelColors::checkBlue : BrantelColors::disabledText);
        painter->drawRoundedRect(box, 2, 2);
        const MaterialIcon mark = partial ? MaterialIcons::remove : MaterialIcons::check;
        mark.paint(*painter, box.adjusted(1, 1, -1, -1), BrantelColors::onPrimary);
    } else {
        painter->setPen(QPen(enabled ? BrantelColors::iconGrey : BrantelColors::disabledText, 1.5));
        painter->setBrush(BrantelColors::surface);
        // Inset by half the 1.5-pixel pen so the antialiased outline stays inside the box.
        painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
    }
    painter->restore();
}

void drawOutlinedPanel(const QStyleOption *option, QPainter *painter) {
    painter->save();
    painter->fillRect(option->rect, BrantelColors::surface);
    painter->setPen(BrantelColors::hairline);
    painter->setBrush(Qt::NoBrush);
    // With a 1-pixel pen, drawRect reaches one pixel past the width and height, so the rectangle
    // shrinks by one to keep the line inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace

// QProxyStyle takes ownership of the Fusion style it is given.
BrantelStyle::BrantelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void BrantelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const {
    switch (element) {
    case PE_IndicatorCheckBox:
        drawCheckBoxIndicator(option, painter);
        return;
    case PE_PanelLineEdit:
        // Frameless line edits are bare: the kit's fields around them paint the decoration.
        if (hasLineEditFrame(option))
            drawLineEditPanel(*qstyleoption_cast<const QStyleOptionFrame *>(option), *painter);
        return;
    // Framed line edits get their whole look from the panel, so their separate frame is never
    // drawn.
    case PE_FrameLineEdit:
        return;
    case PE_PanelMenu:
    case PE_FrameMenu:
    case PE_PanelTipLabel:
        drawOutlinedPanel(option, painter);
        return;
    case PE_Frame:
        // Only the dropdown popup's frame is outlined; other plain frames keep Fusion's look.
        if (isDropdownPopup(widget)) {
            drawOutlinedPanel(option, painter);
            return;
        }
        break;
    case PE_FrameFocusRect:
        // A dropdown's list shows the current item by its fill alone.
        if (widget && isDropdownPopup(widget->parentWidget()))
            return;
        break;
    default:
        break;
    }
    // Cases that break out of the switch, and elements not listed, get Fusion's drawing.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void BrantelStyle::polish(QWidget *widget) {
    QProxyStyle::polish(widget);
    const bool tabBar = qobject_cast<QTabBar *>(widget);
    // Push buttons are semi-bold unless their widget chose a weight.
    if (qobject_cast<QPushButton *>(widget) && !(widget->font().resolveMask() & QFont::WeightResolved)) {
        QFont font = widget->font();
        font.setWeight(QFont::DemiBold);
        widget->setFont(font);
    }
    // A check box's label stays dark when the box is disabled; only the box greys out.
    if (qobject_cast<QCheckBox *>(widget))
        setTextColour(widget, BrantelColors::darkText);
    // The tab bar fills its background with the surface colour, so the row behind and beside the
    // tabs is not the page background.
    if (tabBar) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, BrantelColors::surface);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

void BrantelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const {
    if (control == CC_ToolButton) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            // The helper is passed this style, so any style call it makes goes back through these
            // overrides.
            drawToolButton(*this, *button, *painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void BrantelStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const {
    if (element == CE_TabBarTabShape) {
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            drawTabShape(*tab, *painter);
            return;
        }
    }
    if (element == CE_TabBarTabLabel) {
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            // The tab label alone is handed Fusion itself rather than this style.
            drawTabLabel(*baseStyle(), *tab, *painter, widget);
            return;
        }
    }
    if (element == CE_PushButton) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            drawPushButton(*this, *button, *painter, widget);
            return;
        }
    }
    if (element == CE_MenuItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            drawMenuItem(*this, *item, *painter, widget);
            return;
        }
    }
    if (element == CE_MenuEmptyArea) {
        // The part of a menu that no item covers gets the surface colour, matching the panel.
        painter->fillRect(option->rect, BrantelColors::surface);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize BrantelStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                     const QWidget *widget) const {
    if (type == CT_PushButton) {
        // In each case, an option of the wrong type falls through to Fusion.
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            return pushButtonSize(*button, contentsSize, widget);
    }
    if (type == CT_TabBarTab) {
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option))
            return tabSize(*tab, contentsSize, widget);
    }
    // A check box is as tall as its label or its box, with no margin above and below.
    if (type == CT_CheckBox) {
        QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
        // For example, a 14-pixel label with the 18-pixel indicator gives a height of 18, while a
        // 22-pixel label gives 22.
        size.setHeight(qMax(contentsSize.height(), pixelMetric(PM_IndicatorHeight, option, widget)));
        return size;
    }
    if (type == CT_ToolButton)
        return toolButtonSize(contentsSize, widget);
    if (type == CT_LineEdit)
        return hasLineEditFrame(option) ? lineEditSize(contentsSize) : contentsSize;
    // Menus only: a dropdown sizes itself and its list by the items as Fusion measures them.
    if (type == CT_MenuItem && qobject_cast<const QMenu *>(widget)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
            return menuItemSize(*item);
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

QRect BrantelStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const {
    if (element == SE_LineEditContents)
        return hasLineEditFrame(option) ? lineEditContents(option->rect) : option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

int BrantelStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const {
    // Menus: a hairline around items that reach the edges.
    if (metric == PM_MenuPanelWidth)
        return 1;
    if (metric == PM_MenuHMargin || metric == PM_MenuVMargin)
        return 0;
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
        return 18;
    // 8 between a check box and its label, and the pixel its label has always stood off.
    if (metric == PM_CheckBoxLabelSpacing)
        return 9;
    // A tab's room comes from the tab's own size; its label does not move when selected.
    if (metric == PM_TabBarTabHSpace || metric == PM_TabBarTabVSpace || metric == PM_TabBarTabShiftHorizontal ||
        metric == PM_TabBarTabShiftVertical)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int BrantelStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const {
    if (hint == SH_LineEdit_PasswordCharacter)
        return 0x2022;
    if (hint == SH_ComboBox_PopupFrameStyle)
        return QFrame::StyledPanel | QFrame::Plain;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
