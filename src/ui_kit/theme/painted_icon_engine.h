#pragma once

// Icons drawn by a function in one colour, sharp at every scale; disabled icons fade as
// Material's disabled content does.

#include <QColor>
#include <QIcon>
#include <QRectF>

#include <functional>

class QPainter;

using IconDraw = std::function<void(QPainter &painter, const QRectF &box, const QColor &color)>;

QIcon paintedIcon(const QColor &color, IconDraw draw);
