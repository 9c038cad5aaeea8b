#pragma once

// Tells the app lock when the app leaves and returns. On the desktop the window minimised or
// hidden counts as leaving and its restoring as returning; losing the focus alone is "inactive"
// and does nothing. The app root creates one hook for its window and forwards the host's
// minimise notifications:
//
//     auto *hook = new AppLifecycleHook(container, window(), this);
//     connect(this, &BrantelApp::hostWindowMinimizedChanged, hook, &AppLifecycleHook::setHostWindowMinimized);

#include "platform/providers/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

class AppLifecycleHook : public QObject {
    Q_OBJECT
public:
    // Watches `window` (a top-level window) for being minimised, hidden and restored.
    AppLifecycleHook(ProviderContainer &container, QWidget *window, QObject *parent = nullptr);

    // Applies one change of the app's lifecycle state to the lock.
    void apply(AppLifecycleState state);

public slots:
    // From a host that embeds the app in a native window the app cannot see minimised.
    void setHostWindowMinimized(bool minimized);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setAway(bool away);

    ProviderContainer &m_container;
    QPointer<QWidget> m_window;
    bool m_away = false;
};
