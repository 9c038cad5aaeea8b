#pragma once

// What the features put into the shell: the contents of the section tabs and the cards of the
// home dashboard. The section table (app_section.h) keeps order, labels, icons and rights; each
// feature adds its views in its own registration function, defined in its own folder, so that no
// two features edit the same table. Views are built with the container of whoever shows them.

#include "platform/providers/providers.h"

#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QWidget;

using ViewFactory = std::function<QWidget *(ProviderContainer &)>;

// The places of the home dashboard, each filled by the feature that owns its card.
enum class DashboardSlot { timeRecording, followUps, schedule };

class FeatureViews {
public:
    void addTab(const QString &pageKey, const QString &tabKey, ViewFactory view);
    void setDashboardCard(DashboardSlot slot, ViewFactory card);

    // Empty when no feature delivers the tab: the shell shows the placeholder.
    ViewFactory tab(const QString &pageKey, const QString &tabKey) const;
    // Empty when no feature fills the slot: the slot takes no room.
    ViewFactory dashboardCard(DashboardSlot slot) const;

private:
    QHash<QString, ViewFactory> m_tabs;
    std::map<DashboardSlot, ViewFactory> m_cards;
};

// Every feature's views (src/app collects them); tests override it with views of their own.
extern const Provider<std::shared_ptr<const FeatureViews>> featureViewsProvider;

// The registration function of each feature.
void addHomeViews(FeatureViews &views);
void addActivityViews(FeatureViews &views);
void addPlanoTimeViews(FeatureViews &views);
void addServiceViews(FeatureViews &views);
void addCalendarViews(FeatureViews &views);
void addSalesViews(FeatureViews &views);
void addJobViews(FeatureViews &views);
void addContactViews(FeatureViews &views);
void addAwayTimeViews(FeatureViews &views);
void addFollowUpViews(FeatureViews &views);
