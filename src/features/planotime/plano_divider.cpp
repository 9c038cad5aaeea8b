/*
 * Paints a one-pixel-high strip in the theme's hairline colour.
 */
#include "features/planotime/plano_divider.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

// The fixed height stops layouts from stretching the line.
PlanoDivider::PlanoDivider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

void PlanoDivider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), BrantelColors::hairline);
}
