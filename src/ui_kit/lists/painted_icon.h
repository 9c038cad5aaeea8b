#pragma once

// Icons that the icon font lacks, drawn with a painter so they stay sharp at every scale.

#include <QColor>
#include <QIcon>

// A cross of two strokes, as on the clear button of a search row.
QIcon crossIcon(const QColor &color, qreal stroke);

// A funnel, outlined or filled, as on the filter button of a list card.
QIcon funnelIcon(const QColor &color, bool filled);
