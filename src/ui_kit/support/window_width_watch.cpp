/*
 * Follows the width of the top-level window that holds a widget and emits widthChanged only when
 * it differs from the last width seen. It filters the widget for parent changes and shows, finding
 * the window again at those points, and it filters that window for resizes.
 */
#include "ui_kit/support/window_width_watch.h"

#include <QEvent>
#include <QWidget>

WindowWidthWatch::WindowWidthWatch(QWidget *widget)
    : QObject(widget), m_widget(widget), m_width(widget->window()->width()) {
    widget->installEventFilter(this);
    follow();
}

int WindowWidthWatch::width() const {
    return m_widget->window()->width();
}

bool WindowWidthWatch::eventFilter(QObject *watched, QEvent *event) {
    // A widget learns only of its own new parent; a new window further up shows it anew.
    if (watched == m_widget && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show))
        follow();
    if (watched == m_window && event->type() == QEvent::Resize)
        check();
    return QObject::eventFilter(watched, event);
}

void WindowWidthWatch::follow() {
    QWidget *window = m_widget->window();
    if (window != m_window) {
        // When the widget is its own window, the constructor's filter on it stays, since removing
        // it would also stop the widget's own events.
        if (m_window && m_window != m_widget)
            m_window->removeEventFilter(this);
        m_window = window;
        if (window != m_widget)
            window->installEventFilter(this);
    }
    check();
}

void WindowWidthWatch::check() {
    const int now = width();
    if (now == m_width)
        return;
    m_width = now;
    emit widthChanged(now);
}
