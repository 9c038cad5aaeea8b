/*
 * Sets a widget's text size, weight and colour by changing copies of its font and palette and
 * setting them back on the widget.
 */
#include "ui_kit/theme/text_look.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void setTextLook(QWidget *widget, int pixelSize, QFont::Weight weight, const QColor &colour) {
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    widget->setFont(font);
    setTextColour(widget, colour);
}

void setTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    // The colour goes into WindowText and Text of the active, inactive and disabled groups, so the
    // widget keeps it in every state.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}
