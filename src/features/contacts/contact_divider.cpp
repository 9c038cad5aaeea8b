#include "features/contacts/contact_divider.h"

#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

ContactDivider::ContactDivider(QWidget *parent) : QWidget(parent) {
    setFixedHeight(9);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ContactDivider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRect(0, height() / 2, width(), 1), BrantelColors::hairline);
}
