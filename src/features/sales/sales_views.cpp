/*
 * Registers two tabs in the "sales_nav" section of the shell's feature views. Each tab is given as
 * a factory lambda that builds its widget from the provider container.
 */
#include "features/sales/opportunities_tab.h"
#include "features/sales/sales_offers_tab.h"
#include "features/shell/feature_views.h"

// The sales tabs "opportunities" and "offers".
void addSalesViews(FeatureViews &views) {
    const QString section = QStringLiteral("sales_nav");
    views.addTab(section, QStringLiteral("opportunities"),
                 [](ProviderContainer &container) { return new OpportunitiesTab(container); });
    views.addTab(section, QStringLiteral("offers"),
                 [](ProviderContainer &container) { return new SalesOffersTab(container); });
}
