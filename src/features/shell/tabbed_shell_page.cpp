/*
 * Builds a tab strip, the lazily filled tab pages and the shell scaffold from one tab list and the
 * same initial index, and keeps them in step. A tab change shows that tab's page and sets the
 * shell's title again; the title is also recomputed through retranslateWith. The scaffold starts
 * with an empty title.
 */
#include "features/shell/tabbed_shell_page.h"

#include "features/shell/app_shell_scaffold.h"
#include "features/shell/tab_pages.h"
#include "features/shell/tab_strip.h"
#include "l10n/l10n.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

QString tabbedTitle(const QString &pageKey, const QList<AppTab> &tabs, int selected) {
    const QString page = navLabel(pageKey);
    if (tabs.isEmpty())
        return page;
    // With three tabs, a selection of 7 gives index 2 and a negative one gives 0. The empty list
    // returns earlier, because otherwise the upper bound of the clamp would be -1.
    const int index = std::clamp(selected, 0, int(tabs.size()) - 1);
    return page + QStringLiteral(" - ") + navLabel(tabs[index].key);
}

TabbedShellPage::TabbedShellPage(ProviderContainer &container, QString pageKey, QList<AppTab> tabs, QString path,
                                 int initialTab, QWidget *parent)
    : Page(parent), m_pageKey(std::move(pageKey)), m_tabDefinitions(std::move(tabs)), m_path(std::move(path)),
      m_tabs(new TabStrip(m_tabDefinitions, initialTab)),
      m_pages(new TabPages(container, m_pageKey, m_tabDefinitions, initialTab)),
      m_shell(new AppShellScaffold(container, QString(), m_pages, m_path, m_tabs)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shell);
    // Arriving on the page puts the keyboard on the tabs, so the arrow keys switch them.
    setFocusProxy(m_tabs->tabBar());
    connect(m_tabs, &TabStrip::currentChanged, this, [this](int index) {
        // The page is shown first and the title follows, both from the same index.
        m_pages->showTab(index);
        updateTitle();
    });
    retranslateWith(this, [this] { updateTitle(); });
}

void TabbedShellPage::updateTitle() {
    m_shell->setTitle(tabbedTitle(m_pageKey, m_tabDefinitions, m_tabs->currentIndex()));
}
