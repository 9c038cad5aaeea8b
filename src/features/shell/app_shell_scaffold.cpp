/*
 * Wraps a page body in the shell's frame: a scaffold with a title bar, an optional tab bar above
 * the body, a navigation drawer, and a bottom bar shown only to users with allowPlanoTime. The
 * menu button opens the drawer, the settings button pushes the settings route, and drawer choices
 * go through the shell navigation provider. A logout chosen in the drawer goes to the auth
 * controller. A watch on the auth state keeps the drawer's user and the bottom bar in step with
 * the logged-in user.
 */
#include "features/shell/app_shell_scaffold.h"

#include "features/login/auth_controller.h"
#include "features/planotime/plano_time_bottom_bar.h"
#include "features/shell/app_drawer.h"
#include "features/shell/shell_navigation.h"
#include "features/shell/shell_shortcuts.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Settings is pushed on top of the current page rather than replacing it.
const QString settingsPath = QStringLiteral("/settings");

} // namespace

AppShellScaffold::AppShellScaffold(ProviderContainer &container, const QString &title, QWidget *body,
                                   const QString &path, QWidget *tabBar, QWidget *parent)
    : QWidget(parent), m_container(container), m_path(path) {
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    if (tabBar)
        contentLayout->addWidget(tabBar);
    // A null body is replaced by an empty widget, so the column always has a stretching middle
    // part.
    contentLayout->addWidget(body ? body : new QWidget, 1);

    m_scaffold = new AppScaffold(title, content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);

    AppTitleBar *bar = m_scaffold->titleBar();
    m_menuButton = bar->setLeadingButton(MaterialIcons::menu, QString());
    m_settingsButton = bar->addActionButton(MaterialIcons::settings, QString());
    m_drawer = new AppDrawer(this);
    // The drawer knows this page's path, so that page's entry is highlighted and choosing it only
    // closes the drawer.
    m_drawer->setCurrentPath(path);

    connect(m_menuButton, &QToolButton::clicked, m_drawer, &AppDrawer::open);
    connect(m_settingsButton, &QToolButton::clicked, this, &AppShellScaffold::openSettings);
    connect(m_drawer, &AppDrawer::navigateRequested, this, &AppShellScaffold::navigate);
    connect(m_drawer, &AppDrawer::logoutRequested, this, &AppShellScaffold::logout);
    installShellShortcuts(this);

    retranslateWith(this, [this] {
        const QString menu = tr("Open navigation menu");
        m_menuButton->setAccessibleName(menu);
        m_menuButton->setToolTip(menu);
        m_settingsButton->setAccessibleName(tr("Settings"));
        m_settingsButton->setToolTip(tr("Settings"));
        DebugName::set(m_menuButton, debugLabel("IconButton", menu));
        DebugName::set(m_settingsButton, debugLabel("IconButton", tr("Settings")));
    });
    m_container.watch(this, authControllerProvider, [this](const AuthState &state) {
        m_drawer->setUser(state.user);
        showPlanoTimeBar(state.user && state.user->allowPlanoTime);
    });
}

void AppShellScaffold::showPlanoTimeBar(bool show) {
    // Returns early when the bar already matches the wanted state, so repeated auth updates don't
    // recreate it.
    if (show == (m_planoTimeBar != nullptr))
        return;
    m_planoTimeBar = show ? new PlanoTimeBottomBar(m_container) : nullptr;
    m_scaffold->setBottomBar(m_planoTimeBar);
}

QString AppShellScaffold::title() const { return m_scaffold->titleBar()->title(); }

void AppShellScaffold::setTitle(const QString &title) { m_scaffold->titleBar()->setTitle(title); }

void AppShellScaffold::openSettings() {
    // Pushing stacks the settings page on this one so it can be dismissed back to here; drawer
    // navigation uses go instead.
    m_container.read(shellNavigationProvider)->push(settingsPath);
}

void AppShellScaffold::navigate(const QString &path) {
    m_container.read(shellNavigationProvider)->go(path);
}

void AppShellScaffold::logout() {
    const auto controller = m_container.read(authControllerProvider.notifier());
    // The logout runs detached; this click handler returns at once.
    startDetached(controller->logout(), QStringLiteral("shell/logout"));
}
