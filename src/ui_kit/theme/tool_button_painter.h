#pragma once

// How BrantelStyle draws and sizes tool buttons (see ToolButtonLook).

#include <QSize>

class QPainter;
class QStyle;
class QStyleOptionToolButton;
class QWidget;

void drawToolButton(const QStyle &style, const QStyleOptionToolButton &option, QPainter &painter,
                    const QWidget *widget);
QSize toolButtonSize(const QSize &contents, const QWidget *widget);
