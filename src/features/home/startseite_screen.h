#pragma once

#include "features/shell/app_section.h"
#include "platform/router/navigator.h"
#include "platform/router/page.h"

class AppShellScaffold;
class TabPages;
class TabStrip;

// The home page (route "/"): the dashboard and the calendar as tabs, opening on the tab that
// homeInitialTabProvider names. Once it has been shown, it recommends an app lock to a user
// who keeps the login data on this device (once per installation).
class StartseiteScreen : public Page {
    Q_OBJECT
public:
    explicit StartseiteScreen(QWidget *parent = nullptr);

    AppShellScaffold *shell() const { return m_shell; }
    TabStrip *tabStrip() const { return m_tabs; }
    TabPages *tabPages() const { return m_pages; }

    QString pageName() const override { return QString::fromLatin1(homePath); }

    static QList<AppTab> homeTabs();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateTitle();

    QList<AppTab> m_tabDefinitions;
    TabStrip *m_tabs;
    TabPages *m_pages;
    AppShellScaffold *m_shell;
    bool m_recommendationChecked = false;
};
