#pragma once

#include "features/shell/app_section.h"
#include "navigation/navigator.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

class AppShellScaffold;
class TabPages;
class TabStrip;

// A top-level page in the shell whose content is a row of tabs: the home page and every section.
// The title names the page and the selected tab ("Vertrieb - Chancen").
class TabbedShellPage : public Page {
    Q_OBJECT
public:
    AppShellScaffold *shell() const { return m_shell; }
    TabStrip *tabStrip() const { return m_tabs; }
    TabPages *tabPages() const { return m_pages; }

    QString pageName() const override { return m_path; }

protected:
    TabbedShellPage(ProviderContainer &container, QString pageKey, QList<AppTab> tabs, QString path,
                    int initialTab, QWidget *parent);

private:
    void updateTitle();

    QString m_pageKey;
    QList<AppTab> m_tabDefinitions;
    QString m_path;
    TabStrip *m_tabs;
    TabPages *m_pages;
    AppShellScaffold *m_shell;
};

// "<page label> - <selected tab label>", the index clamped into the tabs.
QString tabbedTitle(const QString &pageKey, const QList<AppTab> &tabs, int selected);
