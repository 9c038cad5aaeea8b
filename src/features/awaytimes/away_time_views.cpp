/*
 * Registers the absences tab under the business cockpit, built on the given provider container.
 */
#include "features/awaytimes/awaytimes_tab.h"
#include "features/shell/feature_views.h"

// The business cockpit's "away_times_nav" tab.
void addAwayTimeViews(FeatureViews &views) {
    views.addTab(QStringLiteral("business_cockpit"), QStringLiteral("away_times_nav"),
                 [](ProviderContainer &container) { return new AwaytimesTab(container); });
}
