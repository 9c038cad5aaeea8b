/*
 * Builds the home page as a tabbed shell page with dashboard and calendar tabs, starting on the
 * tab the provider requests. On its first show it starts the app-lock recommendation.
 */
#include "features/home/startseite_screen.h"

#include "features/home/app_lock_recommendation.h"
#include "features/home/home_initial_tab_provider.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QTimer>

#include <algorithm>

namespace {

// Read once per opening, then set back to the dashboard.
int takeInitialTab(ProviderContainer &container) {
    const int requested = container.read(homeInitialTabProvider);
    // The reset happens while the page is constructed, so the next opening starts on the dashboard
    // unless someone sets the tab again.
    container.read(homeInitialTabProvider.notifier())->set(homeDashboardTab);
    // Out-of-range requests are clamped. For example, 5 opens the calendar and -1 the dashboard.
    return std::clamp(requested, homeDashboardTab, homeCalendarTab);
}

} // namespace

QList<AppTab> StartseiteScreen::homeTabs() {
    return {
        {QStringLiteral("dashboard"), MaterialIcons::dashboard},
        {QStringLiteral("calendar"), MaterialIcons::calendar_month},
    };
}

StartseiteScreen::StartseiteScreen(ProviderContainer &container, QWidget *parent)
    : TabbedShellPage(container, QString::fromLatin1(homeKey), homeTabs(), QString::fromLatin1(homePath),
                      takeInitialTab(container), parent),
      m_container(container) {
    setObjectName(QStringLiteral("StartseiteScreen"));
    DebugName::set(this, QStringLiteral("StartseiteScreen"));
}

void StartseiteScreen::showEvent(QShowEvent *event) {
    TabbedShellPage::showEvent(event);
    // Only the first show starts the check; any later show, such as returning from another page,
    // does not.
    if (m_recommendationChecked)
        return;
    m_recommendationChecked = true;
    // After the first frame, so that the dialog opens over a painted page.
    QTimer::singleShot(0, this, [this] {
        startDetached(recommendAppLockOnce(m_container, this), QStringLiteral("home/appLockRecommendation"));
    });
}
