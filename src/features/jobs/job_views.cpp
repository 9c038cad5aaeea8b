/*
 * Adds one tab under "sales_nav" whose factory builds a SalesJobsTab from the container it is
 * given.
 */
#include "features/jobs/sales_jobs_tab.h"
#include "features/shell/feature_views.h"

// The sales tab "jobs_nav".
void addJobViews(FeatureViews &views) {
    views.addTab(QStringLiteral("sales_nav"), QStringLiteral("jobs_nav"),
                 [](ProviderContainer &container) { return new SalesJobsTab(container); });
}
