/*
 * A round action button that can cover its icon with a centred spinner. setBusy shows or hides the
 * spinner child and repaints. paintEvent draws the normal button and then, while busy, covers it
 * with a rounded rectangle in the disabled colour. resizeEvent keeps the spinner centred at its
 * size hint.
 */
#include "features/planotime/plano_action_button.h"

#include "ui_kit/components/app_spinner.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

PlanoActionButton::PlanoActionButton(MaterialIcon icon, QColor color, QWidget *parent)
    : AppRoundAction(icon, std::move(color), QString(), parent),
      m_spinner(new AppSpinner(20, BrantelColors::darkText, this)) {
    // Clicks pass through the spinner to the button beneath.
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner->hide();
}

void PlanoActionButton::setBusy(bool busy) {
    // Repeating the same state causes no repaint.
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_spinner->setVisible(busy);
    update();
}

void PlanoActionButton::paintEvent(QPaintEvent *event) {
    AppRoundAction::paintEvent(event);
    if (!m_busy)
        return;
    // The spinner takes the icon's place.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BrantelColors::disabledBackground);
    // The half-pixel inset keeps the antialiased edge inside the widget; the spinner, a child
    // widget, paints over this cover.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void PlanoActionButton::resizeEvent(QResizeEvent *event) {
    AppRoundAction::resizeEvent(event);
    const QSize size = m_spinner->sizeHint();
    // For example, a 40-pixel-square button with a 24-pixel hint places the spinner at 8,8.
    m_spinner->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}
