/*
 * Registers the business cockpit's three activity tabs with the shell's feature views. Each tab is
 * given as a factory that builds the widget from the provider container, so the tab is created
 * only when the shell calls that factory.
 */
#include "features/activities/appointments_tasks_tab.h"
#include "features/activities/notes_tab.h"
#include "features/activities/whats_new_tab.h"
#include "features/shell/feature_views.h"

// The business cockpit's activity tabs.
void addActivityViews(FeatureViews &views) {
    // One key groups all three tabs. The second argument of each `addTab` is a fixed text key that
    // is passed on as it stands.
    const QString cockpit = QStringLiteral("business_cockpit");
    views.addTab(cockpit, QStringLiteral("whats_new_nav"),
                 [](ProviderContainer &container) { return new WhatsNewTab(container); });
    views.addTab(cockpit, QStringLiteral("appointments_and_tasks_title"),
                 [](ProviderContainer &container) { return new AppointmentsTasksTab(container); });
    views.addTab(cockpit, QStringLiteral("notes_nav"), [](ProviderContainer &container) { return new NotesTab(container); });
}
