#include "features/contacts/contact_action_button.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QKeyEvent>
#include <QPainter>

ContactActionButton::ContactActionButton(MaterialIcon icon, QWidget *parent) : QAbstractButton(parent), m_icon(icon) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void ContactActionButton::setLabel(const QString &label) {
    setToolTip(label);
    setAccessibleName(label);
    DebugName::set(this, debugLabel("IconButton", label));
}

QSize ContactActionButton::sizeHint() const { return {56, 44}; }

void ContactActionButton::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isEnabled())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ContactActionButton::paintEvent(QPaintEvent *) {
    QColor fill = BrantelColors::primary;
    if (!isEnabled())
        fill = BrantelColors::disabledBackground;
    else if (isDown())
        fill = fill.darker(118);
    else if (underMouse())
        fill = fill.darker(108);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 8, 8);
    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::darkText, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 6, 6);
    }
    const QRectF iconBox(box.center().x() - 10, box.center().y() - 10, 20, 20);
    m_icon.paint(painter, iconBox, isEnabled() ? BrantelColors::onPrimary : BrantelColors::disabledText);
}
