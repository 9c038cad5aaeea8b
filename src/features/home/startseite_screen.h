#pragma once

#include "features/shell/tabbed_shell_page.h"

// The home page (route "/"): the dashboard and the calendar as tabs, opening on the tab that
// homeInitialTabProvider names. Once it has been shown, it recommends an app lock to a user
// who keeps the login data on this device (once per installation).
class StartseiteScreen : public TabbedShellPage {
    Q_OBJECT
public:
    explicit StartseiteScreen(ProviderContainer &container, QWidget *parent = nullptr);

    static QList<AppTab> homeTabs();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProviderContainer &m_container;
    bool m_recommendationChecked = false;
};
