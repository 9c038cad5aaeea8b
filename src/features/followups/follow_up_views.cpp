/*
 * Registers the follow-up views with the shell: the business cockpit tab and the dashboard card,
 * each built new on the container it receives.
 */
#include "features/followups/documents_tab.h"
#include "features/followups/followup_widget.h"
#include "features/shell/feature_views.h"

// The business cockpit's "documents" tab and the dashboard's follow-up card.
void addFollowUpViews(FeatureViews &views) {
    views.addTab(QStringLiteral("business_cockpit"), QStringLiteral("documents"),
                 [](ProviderContainer &container) { return new DocumentsTab(container); });
    views.setDashboardCard(DashboardSlot::followUps,
                           [](ProviderContainer &container) { return new FollowupWidget(container); });
}
