#pragma once

#include "features/shell/app_section.h"
#include "features/shell/feature_views.h"

#include <QStackedWidget>

// The contents of a page's tabs, as the features deliver them for the page's key. A tab's view is
// built the first time the tab is shown, so a page opens without loading what the user does not
// look at; a tab no feature delivers shows the placeholder.
class TabPages : public QStackedWidget {
    Q_OBJECT
public:
    TabPages(ProviderContainer &container, QString pageKey, const QList<AppTab> &tabs, int initialIndex = 0,
             QWidget *parent = nullptr);

    void showTab(int index);
    // The content of the tab shown now; null while it is the placeholder or not built.
    QWidget *currentView() const;

private:
    ProviderContainer &m_container;
    std::shared_ptr<const FeatureViews> m_features;
    QString m_pageKey;
    QList<AppTab> m_tabs;
    QList<QWidget *> m_views;
};

// What a tab without content shows: the module-unavailable text at the top left.
class TabPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit TabPlaceholder(QWidget *parent = nullptr);
};
