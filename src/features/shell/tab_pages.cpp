/*
 * Puts one empty slot widget per tab into the stack from the start, so that the stack index equals
 * the tab index. A slot is filled only when showTab first reaches it, and m_views records which
 * slots have been built.
 */
#include "features/shell/tab_pages.h"

#include "navigation/view_guard.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_text.h"

#include <QVBoxLayout>

TabPages::TabPages(const QList<AppTab> &tabs, int initialIndex, QWidget *parent)
    : QStackedWidget(parent), m_tabs(tabs) {
    for (int i = 0; i < m_tabs.size(); ++i) {
        // Each slot gets a layout without margins, so the view added later fills it.
        auto *slot = new QWidget;
        auto *layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        addWidget(slot);
        m_views.append(nullptr);
    }
    showTab(initialIndex);
}

void TabPages::showTab(int index) {
    // Out-of-range indices, such as -1, are ignored and leave the shown tab unchanged.
    if (index < 0 || index >= m_tabs.size())
        return;
    // A tab's view is built only once; later visits just switch the stack.
    if (!m_views[index]) {
        const AppTab &tab = m_tabs[index];
        QWidget *view = tab.view ? buildViewOrError(tab.key, tab.view) : new TabPlaceholder;
        widget(index)->layout()->addWidget(view);
        m_views[index] = view;
    }
    setCurrentIndex(index);
}

QWidget *TabPages::currentView() const {
    const int index = currentIndex();
    return index >= 0 && index < m_views.size() ? m_views[index] : nullptr;
}

TabPlaceholder::TabPlaceholder(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *text = new AppText(QString(), AppTextVariant::body, Qt::AlignLeft | Qt::AlignTop);
    text->setObjectName(QStringLiteral("moduleUnavailable"));
    layout->addWidget(text);
    layout->addStretch(1);
    retranslateWith(this, [text] { text->setText(tr("This module is currently unavailable to you.")); });
}
