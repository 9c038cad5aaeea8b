/*
 * Turns window events and host notifications into leaving and returning for the app lock. The
 * event filter and the host slot both feed setAway, which drops repeats and maps leaving to hidden
 * and returning to resumed; apply then records the time left or asks the lock to check its delay.
 */
#include "features/lock/app_lifecycle_hook.h"

#include "features/lock/app_lock_controller.h"
#include "platform/providers/provider_errors.h"

#include <QEvent>

AppLifecycleHook::AppLifecycleHook(ProviderContainer &container, QWidget *window, QObject *parent)
    : QObject(parent), m_container(container), m_window(window) {
    // The window may be null; then only the host slot and direct apply() calls reach the lock.
    if (m_window)
        m_window->installEventFilter(this);
}

void AppLifecycleHook::apply(AppLifecycleState state) {
    switch (state) {
    case AppLifecycleState::hidden:
    case AppLifecycleState::paused:
        m_container.read(appLockProvider.notifier())->markLeft();
        break;
    case AppLifecycleState::resumed:
        m_container.read(appLockProvider.notifier())->lockIfDelayPassed();
        break;
    case AppLifecycleState::inactive:
    case AppLifecycleState::detached:
        break;
    }
}

void AppLifecycleHook::setHostWindowMinimized(bool minimized) {
    setAway(minimized);
}

void AppLifecycleHook::setAway(bool away) {
    // Without this, a Hide after a minimise would move the leave time later, and a Show after a
    // restore would run the delay check again.
    if (away == m_away)
        return;
    m_away = away;
    try {
        apply(away ? AppLifecycleState::hidden : AppLifecycleState::resumed);
    } catch (const ProviderDisposedError &) {
        // The window is hidden while the app ends: there is no lock left to tell.
    }
}

bool AppLifecycleHook::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            setAway(m_window->isMinimized());
            break;
        case QEvent::Hide:
            setAway(true);
            break;
        // Showing a still minimised window is not a return; only a shown window that is not
        // minimised counts as back.
        case QEvent::Show:
            setAway(m_window->isMinimized());
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
