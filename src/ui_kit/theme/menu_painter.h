#pragma once

// The theme's menus (and the lists of a dropdown's popup, which Qt draws as menu items): white
// with a hairline outline, roomy items with the light field fill under the current one.

#include <QSize>

class QPainter;
class QStyle;
class QStyleOption;
class QStyleOptionMenuItem;
class QWidget;

void drawMenuPanel(const QStyleOption &option, QPainter &painter);
void drawMenuItem(const QStyle &style, const QStyleOptionMenuItem &option, QPainter &painter, const QWidget *widget);
QSize menuItemSize(const QStyleOptionMenuItem &option);
