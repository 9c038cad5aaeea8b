#pragma once

// How BrantelStyle draws and sizes push buttons (see ButtonLook). Every look keeps a border
// budget of two pixels, so that the focus ring never changes a button's size.

#include <QSize>

class QPainter;
class QStyle;
class QStyleOptionButton;
class QWidget;

void drawPushButton(const QStyle &style, const QStyleOptionButton &option, QPainter &painter, const QWidget *widget);
QSize pushButtonSize(const QStyleOptionButton &option, const QSize &contents, const QWidget *widget);
