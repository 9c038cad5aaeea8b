/*
 * Shows one icon at a fixed square size, painting it over the whole widget in the stored colour.
 * It ignores the mouse, so clicks reach whatever lies beneath it.
 */
#include "ui_kit/components/icon_label.h"

#include <QPainter>

IconLabel::IconLabel(MaterialIcon icon, int size, QColor color, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_size(size), m_color(std::move(color)) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    m_icon.paint(painter, rect(), m_color);
}
