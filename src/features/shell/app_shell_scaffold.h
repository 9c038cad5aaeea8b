#pragma once

#include "platform/providers/providers.h"

#include <QString>
#include <QWidget>

class AppDrawer;
class AppScaffold;
class PlanoTimeBottomBar;
class QToolButton;

// The frame the home page and every section share: the title bar with the menu button, the
// title and the settings button, the page's tab bar on a white strip below it, the body, the
// time-recording status bar for users with that right, and the navigation drawer. `path` is the page's router location, highlighted in the drawer.
class AppShellScaffold : public QWidget {
    Q_OBJECT
public:
    AppShellScaffold(ProviderContainer &container, const QString &title, QWidget *body, const QString &path,
                     QWidget *tabBar, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString path() const { return m_path; }

    AppDrawer *drawer() const { return m_drawer; }
    QToolButton *menuButton() const { return m_menuButton; }
    QToolButton *settingsButton() const { return m_settingsButton; }
    // The time-recording status bar at the bottom, while the user has the right; else null.
    PlanoTimeBottomBar *planoTimeBar() const { return m_planoTimeBar; }

private:
    void openSettings();
    void navigate(const QString &path);
    void logout();
    void showPlanoTimeBar(bool show);

    ProviderContainer &m_container;
    QString m_path;
    AppScaffold *m_scaffold;
    QToolButton *m_menuButton;
    QToolButton *m_settingsButton;
    AppDrawer *m_drawer;
    PlanoTimeBottomBar *m_planoTimeBar = nullptr;
};
