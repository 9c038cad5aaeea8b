/*
 * Draws the menu frame and draws and measures menu items for the style. drawMenuItem lays an item
 * out as left padding, an optional icon column, the label with any shortcut after a tab drawn
 * right-aligned, and a submenu arrow inside the right padding. menuItemSize adds up the same
 * parts, so the two must change together. A separator is a one-pixel hairline centred in a 9-pixel
 * row.
 */
#include "ui_kit/theme/menu_painter.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace {

constexpr int menuItemPaddingLeft = 16;
constexpr int menuItemPaddingRight = 24;
constexpr int menuItemPaddingVertical = 8;
constexpr int menuItemIconSide = 16;
constexpr int menuItemIconGap = 8;
constexpr int menuItemArrowWidth = 12;
constexpr int menuSeparatorHeight = 9;

// The 24-pixel icon column is reserved whenever the option reports a nonzero maxIconWidth, even
// for an item without an icon, so the labels of a menu line up.
int menuItemIconColumn(const QStyleOptionMenuItem &option) {
    return option.maxIconWidth > 0 ? menuItemIconSide + menuItemIconGap : 0;
}

} // namespace

void drawMenuPanel(const QStyleOption &option, QPainter &painter) {
    painter.save();
    painter.fillRect(option.rect, BrantelColors::surface);
    painter.setPen(BrantelColors::hairline);
    painter.setBrush(Qt::NoBrush);
    // The rect is shrunk by one on the right and bottom so that the one-pixel outline falls inside
    // the widget's area.
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void drawMenuItem(const QStyle &style, const QStyleOptionMenuItem &option, QPainter &painter, const QWidget *widget) {
    using namespace BrantelColors;
    painter.save();
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        const int y = option.rect.center().y();
        painter.fillRect(QRect(option.rect.left(), y, option.rect.width(), 1), hairline);
        painter.restore();
        return;
    }
    const bool enabled = option.state & QStyle::State_Enabled;
    // Only an item that is both enabled and selected gets the fieldFill highlight.
    if (enabled && (option.state & QStyle::State_Selected))
        painter.fillRect(option.rect, fieldFill);

    QRect content = option.rect.adjusted(menuItemPaddingLeft, 0, -menuItemPaddingRight, 0);
    const int iconColumn = menuItemIconColumn(option);
    const bool checked = option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked;
    if (!option.icon.isNull()) {
        // The icon is 16 pixels square at the left of the content, centred vertically and then
        // moved one pixel down.
        const QRect iconBox(content.left(), content.center().y() - menuItemIconSide / 2 + 1, menuItemIconSide,
                            menuItemIconSide);
        option.icon.paint(&painter, iconBox, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled,
                          checked ? QIcon::On : QIcon::Off);
    } else if (checked) {
        QStyleOptionMenuItem mark = option;
        const int side = qMin(14, content.height());
        mark.rect = QRect(content.left(), content.center().y() - side / 2, side, side);
        mark.state |= QStyle::State_On;
        style.drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &mark, &painter, widget);
    }
    // The text always starts after the icon column, whether or not this item has an icon.
    content.setLeft(content.left() + iconColumn);

    painter.setPen(enabled ? darkText : disabledText);
    painter.setFont(option.font);
    // Text after a tab is a shortcut: "Save\tCtrl+S" draws "Save" left-aligned and "Ctrl+S"
    // right-aligned in the same rect.
    const qsizetype tab = option.text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? option.text : option.text.left(tab);
    const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    painter.drawText(content, Qt::AlignLeft | flags, label);
    if (tab >= 0)
        painter.drawText(content, Qt::AlignRight | flags, option.text.mid(tab + 1));
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOptionMenuItem arrow = option;
        // The arrow is 12 wide and centred in the 24-pixel right padding, starting at right - 24 +
        // 6.
        arrow.rect = QRect(option.rect.right() - menuItemPaddingRight + (menuItemPaddingRight - menuItemArrowWidth) / 2,
                           option.rect.center().y() - menuItemArrowWidth / 2, menuItemArrowWidth, menuItemArrowWidth);
        // The copied option carries the item's text colour in ButtonText for the arrow primitive.
        arrow.palette.setColor(QPalette::ButtonText, enabled ? darkText : disabledText);
        style.drawPrimitive(QStyle::PE_IndicatorArrowRight, &arrow, &painter, widget);
    }
    painter.restore();
}

QSize menuItemSize(const QStyleOptionMenuItem &option) {
    if (option.menuItemType == QStyleOptionMenuItem::Separator)
        return {0, menuSeparatorHeight};
    const QFontMetrics metrics(option.font);
    const qsizetype tab = option.text.indexOf(QLatin1Char('\t'));
    int width = metrics.horizontalAdvance(tab < 0 ? option.text : option.text.left(tab));
    if (tab >= 0)
        width += 2 * menuItemPaddingLeft + metrics.horizontalAdvance(option.text.mid(tab + 1));
    width += menuItemIconColumn(option) + menuItemPaddingLeft + menuItemPaddingRight;
    // The height is the taller of the text line and the 16-pixel icon, plus 8 above and 8 below: a
    // 17-pixel line gives 33.
    const int height = qMax(metrics.height(), option.icon.isNull() ? 0 : menuItemIconSide) + 2 * menuItemPaddingVertical;
    return {width, height};
}
