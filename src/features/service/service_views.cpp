/*
 * Adds a single tab under the service navigation, with a factory that builds a ServiceJobsTab from
 * the given provider container.
 */
#include "features/shell/feature_views.h"

#include "features/service/service_jobs_tab.h"

// The service tabs: "assignments_and_jobs", "work_reports", "helpdesk".
void addServiceViews(FeatureViews &views) {
    views.addTab(QStringLiteral("service_nav"), QStringLiteral("assignments_and_jobs"),
                 [](ProviderContainer &container) { return new ServiceJobsTab(container); });
}
