#pragma once

// How BrantelStyle draws and sizes the tabs of a tab bar (see tab_look.h).

#include <QSize>

class QPainter;
class QStyle;
class QStyleOptionTab;
class QWidget;

void drawTabShape(const QStyleOptionTab &option, QPainter &painter);
void drawTabLabel(const QStyle &baseStyle, const QStyleOptionTab &option, QPainter &painter, const QWidget *widget);
QSize tabSize(const QStyleOptionTab &option, const QSize &contents, const QWidget *widget);
