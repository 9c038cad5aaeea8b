#include "ui_kit/theme/tab_painter.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/tab_look.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

namespace {

constexpr int tabVerticalPadding = 10;
constexpr int tabUnderline = 2;
// A tab has always been one pixel taller than its padding and underline make it.
constexpr int tabSlack = 1;
// Room the label's icon takes beyond its own width: its offset and the gap to the text.
constexpr int tabIconRoom = 12;

} // namespace

void drawTabShape(const QStyleOptionTab &option, QPainter &painter) {
    painter.fillRect(option.rect, BrantelColors::surface);
    if ((option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_Enabled)) {
        QColor tint = BrantelColors::primary;
        tint.setAlphaF(0.1);
        painter.fillRect(option.rect, tint);
    }
    if (option.state & QStyle::State_Selected)
        painter.fillRect(QRect(option.rect.left(), option.rect.bottom() - tabUnderline + 1, option.rect.width(),
                               tabUnderline),
                         BrantelColors::accent);
}

void drawTabLabel(const QStyle &baseStyle, const QStyleOptionTab &option, QPainter &painter, const QWidget *widget) {
    const int padding = tabPaddingOf(widget);
    QStyleOptionTab label = option;
    label.rect = option.rect.adjusted(padding, tabVerticalPadding, -padding, -tabVerticalPadding - tabUnderline);
    const QColor text = option.state & QStyle::State_Selected ? BrantelColors::accent : BrantelColors::iconGrey;
    label.palette.setColor(QPalette::WindowText, text);
    painter.save();
    painter.setFont(tabLabelFont(widget));
    baseStyle.drawControl(QStyle::CE_TabBarTabLabel, &label, &painter, widget);
    painter.restore();
}

QSize tabSize(const QStyleOptionTab &option, const QSize &contents, const QWidget *widget) {
    const int iconRoom = option.icon.isNull() ? 0 : tabIconRoom;
    // The tab bar measured the text in its own font; the label's heavier one may need more room.
    const QFontMetrics labelMetrics(tabLabelFont(widget));
    const QSize textGrowth = labelMetrics.size(Qt::TextShowMnemonic, option.text) -
                             option.fontMetrics.size(Qt::TextShowMnemonic, option.text);
    return contents + QSize(iconRoom + textGrowth.width() + 2 * tabPaddingOf(widget),
                            qMax(0, textGrowth.height()) + 2 * tabVerticalPadding + tabUnderline + tabSlack);
}
