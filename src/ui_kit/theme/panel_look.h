#pragma once

// How a themed panel (card, bar, dialog, header) fills and outlines itself: a fill, a border on
// the sides that have one, and rounded top and bottom corners.

#include <QBrush>
#include <QColor>
#include <QMargins>

class QPainter;
class QRect;

struct PanelLook {
    QBrush fill;
    QColor border;
    QMargins borderWidths; // per side; zero where the panel has no border
    int topRadius = 0;
    int bottomRadius = 0;
};

void paintPanel(QPainter &painter, const QRect &rect, const PanelLook &look);

namespace PanelLooks {

PanelLook card();            // white, hairline, radius 6
PanelLook containerHeader(); // grey gradient, a line below, rounded top
PanelLook bar();             // light grey with a hairline below (date bar, a list card's search bar)
PanelLook bottomBar();       // white with a hairline above
PanelLook page();            // the page background
PanelLook dialog();          // white, radius 6
PanelLook sheet();           // white, rounded top
PanelLook fill(const QColor &colour, int radius = 0);

} // namespace PanelLooks
