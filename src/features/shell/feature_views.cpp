/*
 * Stores feature views in two lookups: tabs under the combined key "page/tab", and dashboard cards
 * by slot. A repeated add for the same key or slot replaces the earlier factory, and looking up a
 * missing entry returns an empty factory.
 */
#include "features/shell/feature_views.h"

namespace {

QString featureTabKey(const QString &pageKey, const QString &tabKey) {
    return pageKey + QLatin1Char('/') + tabKey;
}

} // namespace

void FeatureViews::addTab(const QString &pageKey, const QString &tabKey, ViewFactory view) {
    m_tabs.insert(featureTabKey(pageKey, tabKey), std::move(view));
}

void FeatureViews::setDashboardCard(DashboardSlot slot, ViewFactory card) {
    m_cards[slot] = std::move(card);
}

ViewFactory FeatureViews::tab(const QString &pageKey, const QString &tabKey) const {
    return m_tabs.value(featureTabKey(pageKey, tabKey));
}

ViewFactory FeatureViews::dashboardCard(DashboardSlot slot) const {
    const auto found = m_cards.find(slot);
    return found == m_cards.end() ? ViewFactory() : found->second;
}
