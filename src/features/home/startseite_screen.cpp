#include "features/home/startseite_screen.h"

#include "features/home/app_lock_recommendation.h"
#include "features/home/dashboard_view.h"
#include "features/home/home_initial_tab_provider.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell/section_screen.h"
#include "features/shell/tab_pages.h"
#include "features/shell/tab_strip.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Read once per opening, then set back to the dashboard.
int takeInitialTab() {
    ProviderContainer &container = ProviderContainer::current();
    const int requested = container.read(homeInitialTabProvider);
    container.read(homeInitialTabProvider.notifier())->set(homeDashboardTab);
    return std::clamp(requested, homeDashboardTab, homeCalendarTab);
}

} // namespace

QList<AppTab> StartseiteScreen::homeTabs() {
    return {
        {QStringLiteral("dashboard"), MaterialIcons::dashboard, [] { return new DashboardView; }},
        {QStringLiteral("calendar"), MaterialIcons::calendar_month, {}},
    };
}

StartseiteScreen::StartseiteScreen(QWidget *parent) : Page(parent), m_tabDefinitions(homeTabs()) {
    setObjectName(QStringLiteral("StartseiteScreen"));
    DebugName::set(this, QStringLiteral("StartseiteScreen"));
    const int initial = takeInitialTab();
    m_tabs = new TabStrip(m_tabDefinitions, initial);
    m_pages = new TabPages(m_tabDefinitions, initial);
    m_shell = new AppShellScaffold(QString(), m_pages, QString::fromLatin1(homePath), m_tabs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shell);
    setFocusProxy(m_tabs->tabBar());
    connect(m_tabs, &TabStrip::currentChanged, this, [this](int index) {
        m_pages->showTab(index);
        updateTitle();
    });
    retranslateWith(this, [this] { updateTitle(); });
}

void StartseiteScreen::showEvent(QShowEvent *event) {
    Page::showEvent(event);
    if (m_recommendationChecked)
        return;
    m_recommendationChecked = true;
    // After the first frame, so that the dialog opens over a painted page.
    QTimer::singleShot(0, this, [this] {
        startDetached(recommendAppLockOnce(this), QStringLiteral("home/appLockRecommendation"));
    });
}

void StartseiteScreen::updateTitle() {
    m_shell->setTitle(tabbedTitle(QString::fromLatin1(homeKey), m_tabDefinitions, m_tabs->currentIndex()));
}
