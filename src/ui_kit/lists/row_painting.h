#pragma once

// The texts that the list rows, the grid and the calendar paint themselves: the theme's family
// in the sizes of the kit (14 body, 12 small), and one-line drawing with an ellipsis.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace rowPainting {

QFont body();
QFont title(); // 14 bold
QFont small(); // 12
QFont smallSemiBold();
QFont withPixelSize(int pixelSize, QFont::Weight weight = QFont::Normal);

int lineHeight(const QFont &font);

// Draws `text` on one line at the top of `box` (its height is the font's line height when 0),
// cut with an ellipsis at the box's width; line breaks read as blanks.
void drawLine(QPainter &painter, const QString &text, const QFont &font, const QColor &color, QRect box,
              Qt::Alignment alignment = Qt::AlignLeft);

// `text` broken into at most `maxLines` lines of `width`, at word boundaries where possible; the
// last line is cut with an ellipsis when text remains.
QStringList wrapLines(const QString &text, const QFont &font, int width, int maxLines);

// The shade of a row while the pointer holds it down.
QColor pressedShade();

} // namespace rowPainting
