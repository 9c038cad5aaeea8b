#pragma once

#include "platform/providers/provider_container.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class AppLifecycleHook;
class DesktopTray;
class CoverHost;
class DebugInspectorHost;
class Router;
class RouterView;

// The app's root view: everything the user sees lives inside it. It owns the one provider
// container of the run (its observer reports failing providers), follows the chosen language,
// and shows the router's pages inside the wrappers every page shares: the app lock's lifecycle
// hook, the support overlay (F1), the tap catcher that clears the keyboard focus, and the cover
// (lock screen, or the login form after the server ended the session) over the kept pages.
class BrantelApp : public QWidget {
    Q_OBJECT
public:
    // Runs on the container before anything reads it (tests override providers here).
    using ContainerSetup = std::function<void(ProviderContainer &)>;

    explicit BrantelApp(QStringList arguments, QWidget *parent = nullptr, ContainerSetup setup = {});
    ~BrantelApp() override;

    const QStringList &arguments() const { return m_arguments; }
    ProviderContainer &container() const { return *m_container; }
    Router &router() const { return *m_router; }
    CoverHost &coverHost() const { return *m_covers; }
    // The cover's name while one covers the pages, otherwise the router's location.
    QString currentLocation() const;
    DebugInspectorHost *inspectorHost() const { return m_inspector; }

    // The host's top-level window was minimised or restored (a child view cannot see that).
    void setHostWindowMinimized(bool minimized) { emit hostWindowMinimizedChanged(minimized); }

    // The program's icon in the notification area, for a program in a host's window (tests of
    // other things go without). Where the desktop has no notification area it only decides
    // about quitting.
    DesktopTray &enableDesktopTray(bool notificationAreaAvailable);
    DesktopTray *desktopTray() const { return m_tray; }
    // The user closes the host's window: true when it may close now.
    bool hostWindowCloseRequested();

    static inline const QString title = QStringLiteral("Brantel Mobile");

signals:
    void hostWindowMinimizedChanged(bool minimized);
    // The router moved, or a cover came or went.
    void locationChanged(const QString &location);

private:
    QStringList m_arguments;
    std::unique_ptr<ProviderContainer> m_container;
    std::shared_ptr<Router> m_router;
    AppLifecycleHook *m_lifecycle = nullptr;
    DebugInspectorHost *m_inspector = nullptr;
    CoverHost *m_covers = nullptr;
    DesktopTray *m_tray = nullptr;
};
