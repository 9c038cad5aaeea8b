#include "features/shell/tab_pages.h"

#include "navigation/view_guard.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_text.h"

#include <QVBoxLayout>

TabPages::TabPages(ProviderContainer &container, QString pageKey, const QList<AppTab> &tabs, int initialIndex,
                   QWidget *parent)
    : QStackedWidget(parent), m_container(container), m_features(container.read(featureViewsProvider)),
      m_pageKey(std::move(pageKey)), m_tabs(tabs) {
    for (int i = 0; i < m_tabs.size(); ++i) {
        auto *slot = new QWidget;
        auto *layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        addWidget(slot);
        m_views.append(nullptr);
    }
    showTab(initialIndex);
}

void TabPages::showTab(int index) {
    if (index < 0 || index >= m_tabs.size())
        return;
    if (!m_views[index]) {
        const AppTab &tab = m_tabs[index];
        const ViewFactory factory = m_features->tab(m_pageKey, tab.key);
        QWidget *view = factory ? buildViewOrError(tab.key, [this, factory] { return factory(m_container); })
                                : new TabPlaceholder;
        widget(index)->layout()->addWidget(view);
        m_views[index] = view;
    }
    setCurrentIndex(index);
}

QWidget *TabPages::currentView() const {
    const int index = currentIndex();
    if (index < 0 || index >= m_views.size() || qobject_cast<TabPlaceholder *>(m_views[index]))
        return nullptr;
    return m_views[index];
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
