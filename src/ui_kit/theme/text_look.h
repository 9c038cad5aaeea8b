#pragma once

// Gives a label (or any widget showing text) the theme's size, weight and colour. The colour is
// the same in every state: texts of the kit do not grey out with their parent.

#include <QFont>

class QColor;
class QWidget;

void setTextLook(QWidget *widget, int pixelSize, QFont::Weight weight, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
