/*
 * Keeps a PanelLook, reserves the look's border widths as contents margins when its border is
 * valid, and paints the panel over the whole rect on each paint event.
 */
#include "ui_kit/theme/themed_frame.h"

#include <QPainter>

ThemedFrame::ThemedFrame(const PanelLook &look, QWidget *parent) : QFrame(parent) { setLook(look); }

void ThemedFrame::setLook(const PanelLook &look) {
    m_look = look;
    setContentsMargins(look.border.isValid() ? look.borderWidths : QMargins());
    update();
}

void ThemedFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintPanel(painter, rect(), m_look);
}
