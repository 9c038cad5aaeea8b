#pragma once

#include "features/shell/app_section.h"
#include "platform/router/navigator.h"
#include "platform/router/page.h"

class AppShellScaffold;
class TabPages;
class TabStrip;

// The page of one section: its tabs, starting on the first, and a title that names the section
// and the selected tab ("Vertrieb - Chancen").
class SectionScreen : public Page {
    Q_OBJECT
public:
    explicit SectionScreen(AppSection section, QWidget *parent = nullptr);

    const AppSection &section() const { return m_section; }
    AppShellScaffold *shell() const { return m_shell; }
    TabStrip *tabStrip() const { return m_tabs; }
    TabPages *tabPages() const { return m_pages; }

    QString pageName() const override { return m_section.path; }

private:
    void updateTitle();

    AppSection m_section;
    TabStrip *m_tabs;
    TabPages *m_pages;
    AppShellScaffold *m_shell;
};

// "<page label> - <selected tab label>", the index clamped into the tabs.
QString tabbedTitle(const QString &pageKey, const QList<AppTab> &tabs, int selected);
