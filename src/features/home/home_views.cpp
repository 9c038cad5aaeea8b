/*
 * Registers the dashboard as the home section's "dashboard" tab, building a new DashboardView for
 * each container.
 */
#include "features/shell/feature_views.h"

#include "features/home/dashboard_view.h"
#include "features/shell/app_section.h"

void addHomeViews(FeatureViews &views) {
    views.addTab(QString::fromLatin1(homeKey), QStringLiteral("dashboard"),
                 [](ProviderContainer &container) { return new DashboardView(container); });
}
