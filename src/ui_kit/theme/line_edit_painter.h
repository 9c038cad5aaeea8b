#pragma once

// The theme's look of a framed line edit: the field fill with rounded top corners and a line
// below (orange while focused, thin and grey when disabled). Line edits without a frame (the kit's
// fields, which paint their own decoration, and the editors inside spin and combo boxes) are
// left bare.

#include <QRect>
#include <QSize>

class QPainter;
class QStyleOptionFrame;

void drawLineEditPanel(const QStyleOptionFrame &option, QPainter &painter);

// Where the text goes inside a framed line edit.
QRect lineEditContents(const QRect &rect);

// A framed line edit's size around contents of the given size.
QSize lineEditSize(const QSize &contents);
