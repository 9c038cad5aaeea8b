#include "features/shell/section_screen.h"

#include "features/shell/app_shell_scaffold.h"
#include "features/shell/tab_pages.h"
#include "features/shell/tab_strip.h"
#include "l10n/l10n.h"
#include "ui_kit/support/debug_name.h"

#include <QVBoxLayout>

#include <algorithm>

QString tabbedTitle(const QString &pageKey, const QList<AppTab> &tabs, int selected) {
    const QString page = navLabel(l10n(), pageKey);
    if (tabs.isEmpty())
        return page;
    const int index = std::clamp(selected, 0, int(tabs.size()) - 1);
    return page + QStringLiteral(" - ") + navLabel(l10n(), tabs[index].key);
}

SectionScreen::SectionScreen(AppSection section, QWidget *parent)
    : Page(parent), m_section(std::move(section)), m_tabs(new TabStrip(m_section.tabs)),
      m_pages(new TabPages(m_section.tabs)),
      m_shell(new AppShellScaffold(QString(), m_pages, m_section.path, m_tabs)) {
    setObjectName(QStringLiteral("SectionScreen"));
    DebugName::set(this, QStringLiteral("SectionScreen(%1)").arg(m_section.key));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shell);
    // Arriving on the page puts the keyboard on the tabs, so the arrow keys switch them.
    setFocusProxy(m_tabs->tabBar());
    connect(m_tabs, &TabStrip::currentChanged, this, [this](int index) {
        m_pages->showTab(index);
        updateTitle();
    });
    retranslateWith(this, [this] { updateTitle(); });
}

void SectionScreen::updateTitle() {
    m_shell->setTitle(tabbedTitle(m_section.key, m_section.tabs, m_tabs->currentIndex()));
}
