/*
 * Wraps one child widget with no margins, and clears the focus of a field inside the wrapper when
 * a press reaches it.
 */
#include "app/tap_focus_catcher.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

TapFocusCatcher::TapFocusCatcher(QWidget *child, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

void TapFocusCatcher::mousePressEvent(QMouseEvent *event) {
    // Only a focus inside this wrapper is cleared; focus elsewhere is left alone.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    QWidget::mousePressEvent(event);
}
