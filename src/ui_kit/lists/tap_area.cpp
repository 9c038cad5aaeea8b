/*
 * Turns pointer and key input into taps and long presses. A left press marks the row pressed and
 * starts a single-shot hold timer. A release inside the row before the timer fires is a tap. The
 * timer firing clears the mark and long-presses. Moving beyond the drag distance cancels both. tap
 * and longPress emit their signal first and then run the action set for them.
 */
#include "ui_kit/lists/tap_area.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TapArea::TapArea(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    m_hold.setSingleShot(true);
    m_hold.setInterval(longPressMs);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        setPressed(false);
        longPress();
    });
}

void TapArea::setOnTap(std::function<void()> action) {
    m_onTap = std::move(action);
    // Focus and the pointing cursor follow whether a tap action exists. Setting an empty function
    // makes the row unfocusable again.
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TapArea::setOnLongPress(std::function<void()> action) {
    m_onLongPress = std::move(action);
}

void TapArea::tap() {
    emit tapped();
    if (m_onTap)
        m_onTap();
}

void TapArea::longPress() {
    emit longPressed();
    if (m_onLongPress)
        m_onLongPress();
}

void TapArea::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressAt = event->position().toPoint();
    setPressed(true);
    m_hold.start();
}

void TapArea::mouseMoveEvent(QMouseEvent *event) {
    if (m_pressed &&
        (event->position().toPoint() - m_pressAt).manhattanLength() > QApplication::startDragDistance()) {
        m_hold.stop();
        setPressed(false);
    }
    QWidget::mouseMoveEvent(event);
}

void TapArea::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Read before it is cleared: after a long press or a drag it is already false, so that release
    // taps nothing. A release outside the row taps nothing either.
    const bool wasPressed = m_pressed;
    m_hold.stop();
    setPressed(false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        tap();
}

void TapArea::contextMenuEvent(QContextMenuEvent *event) {
    // Stopping the hold keeps the timer from firing a second long press for the same press.
    m_hold.stop();
    setPressed(false);
    longPress();
    event->accept();
}

void TapArea::keyPressEvent(QKeyEvent *event) {
    // Space taps as Enter does, and the row must hold the focus, which it gets only with a tap
    // action.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TapArea::setPressed(bool pressed) {
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    update();
}
