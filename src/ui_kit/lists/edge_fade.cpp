/*
 * Draws an overlay child of a scroll area that follows the viewport's geometry through an event
 * filter on the viewport. It paints a top fade whose strength follows the vertical scroll
 * position, and a fixed right fade when a width is given. It ignores the mouse, and it is raised
 * again after each move so it stays above the viewport.
 */
#include "ui_kit/lists/edge_fade.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

namespace {

// Smaller changes of the strength are not worth a repaint.
constexpr qreal strengthStep = 0.01;

} // namespace

EdgeFade::EdgeFade(QAbstractScrollArea *list, int rightWidth)
    : QWidget(list), m_list(list), m_viewport(list->viewport()), m_rightWidth(rightWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_viewport->installEventFilter(this);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &EdgeFade::scrolled);
    // Runs once with the current position, so a list that is already scrolled starts with the
    // right fade.
    scrolled(list->verticalScrollBar()->value());
    follow();
    raise();
    show();
}

bool EdgeFade::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        follow();
    return QWidget::eventFilter(watched, event);
}

void EdgeFade::follow() {
    setGeometry(m_viewport->geometry());
    raise();
}

void EdgeFade::scrolled(int position) {
    // The strength rises linearly over the first 24 pixels of scrolling: position 6 gives 0.25, 24
    // and beyond give 1, and negative positions give 0.
    const qreal strength = qMin(qreal(qMax(0, position)) / topHeight, 1.0);
    const bool settled = strength == 0.0 || strength == 1.0;
    // Changes of 0.01 or less are skipped, except that reaching exactly 0 or 1 always repaints, so
    // the fade never rests just short of off or full. Example: from 0.995 to 1.0 the change is
    // small, but it settles, so it paints.
    if (qAbs(strength - m_strength) <= strengthStep && !(settled && strength != m_strength))
        return;
    m_strength = strength;
    // Only the top strip depends on the strength, so only that strip is repainted.
    update(0, 0, width(), topHeight);
}

void EdgeFade::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The fade shows what lies behind the list: the background of the list's parent.
    QColor background = m_list->parentWidget() ? m_list->parentWidget()->palette().color(QPalette::Window)
                                               : palette().color(QPalette::Window);
    QColor clear = background;
    clear.setAlpha(0);
    // At strength 0 no top fade is drawn at all; otherwise the background at that strength fades
    // to transparent over 24 pixels.
    if (m_strength > 0) {
        QColor top = background;
        top.setAlphaF(m_strength);
        QLinearGradient fade(0, 0, 0, topHeight);
        fade.setColorAt(0, top);
        fade.setColorAt(1, clear);
        painter.fillRect(QRect(0, 0, width(), topHeight), fade);
    }
    // The right strip runs from transparent to the full background and does not depend on
    // scrolling.
    if (m_rightWidth > 0) {
        QLinearGradient fade(width() - m_rightWidth, 0, width(), 0);
        fade.setColorAt(0, clear);
        fade.setColorAt(1, background);
        painter.fillRect(QRect(width() - m_rightWidth, 0, m_rightWidth, height()), fade);
    }
}
