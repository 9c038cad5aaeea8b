/*
 * Paints a rounded coloured button with a centred icon. The fill darkens a little on hover and
 * more when pressed, turns grey when disabled, and a focus ring is drawn inside the edge. Return
 * and Enter click it.
 */
#include "ui_kit/components/app_round_action.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QKeyEvent>
#include <QPainter>

AppRoundAction::AppRoundAction(MaterialIcon icon, QColor color, const QString &accessibleName, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon), m_color(std::move(color)) {
    // Fixed at its own size hint, 54 x 38.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    // The debug name comes from the icon's code point, since the button has no text.
    DebugName::set(this, QStringLiteral("AppRoundAction ") + QString::number(quint32(icon.codePoint)));
}

void AppRoundAction::paintEvent(QPaintEvent *) {
    QColor fill = m_color;
    if (!isEnabled())
        fill = BrantelColors::disabledBackground;
    else if (isDown())
        fill = m_color.darker(118);
    else if (underMouse())
        fill = m_color.darker(108);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Inset by half a pixel so the antialiased edge stays inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(area, 8, 8);
    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::darkText, 1.5));
        painter.setBrush(Qt::NoBrush);
        // The ring sits one pixel inside the fill with a radius one smaller, so it follows the
        // corners.
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 7, 7);
    }
    const QRectF iconBox((width() - 22) / 2.0, (height() - 22) / 2.0, 22, 22);
    m_icon.paint(painter, iconBox, isEnabled() ? BrantelColors::onPrimary : BrantelColors::disabledText);
}

void AppRoundAction::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter on a disabled button is swallowed, not passed to the base class.
        if (isEnabled())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
