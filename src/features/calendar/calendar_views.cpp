/*
 * Registers the home page's calendar tab and the dashboard's schedule card, each built on the
 * given provider container.
 */
#include "features/shell/feature_views.h"

#include "features/calendar/calendar_tab.h"
#include "features/calendar/schedule_widget.h"
#include "features/shell/app_section.h"

// The home page's "calendar" tab and the dashboard's schedule card.
void addCalendarViews(FeatureViews &views) {
    views.addTab(QString::fromLatin1(homeKey), QStringLiteral("calendar"),
                 [](ProviderContainer &container) { return new CalendarTab(container); });
    views.setDashboardCard(DashboardSlot::schedule,
                           [](ProviderContainer &container) { return new ScheduleWidget(container); });
}
