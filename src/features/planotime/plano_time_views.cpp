/*
 * Registers the two time-recording tabs under the "time_recording" section, plus the dashboard
 * card. Each is given as a factory lambda that builds a new widget for the container passed in.
 */
#include "features/planotime/arbeitszeit_tab.h"
#include "features/planotime/plano_time_card_slot.h"
#include "features/planotime/plano_time_tab.h"
#include "features/shell/feature_views.h"

// The time-recording tabs "nav_planotime" and "working_time", and the dashboard's time-recording card.
void addPlanoTimeViews(FeatureViews &views) {
    const QString section = QStringLiteral("time_recording");
    views.addTab(section, QStringLiteral("nav_planotime"),
                 [](ProviderContainer &container) { return new PlanoTimeTab(container); });
    views.addTab(section, QStringLiteral("working_time"),
                 [](ProviderContainer &container) { return new ArbeitszeitTab(container); });
    views.setDashboardCard(DashboardSlot::timeRecording,
                           [](ProviderContainer &container) { return new PlanoTimeCardSlot(container); });
}
