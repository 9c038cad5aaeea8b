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

#include <QApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString settingsPath = QStringLiteral("/settings");

bool shellTakesTabFocus(const QWidget *widget, const QWidget *window) {
    return widget->isEnabled() && widget->isVisibleTo(window) && (widget->focusPolicy() & Qt::TabFocus) &&
           !widget->focusProxy();
}

// The next widget Tab (or Shift+Tab) gives the focus to in the window's chain, passing over the
// widgets inside `skipped`; null when the chain holds no other.
QWidget *shellTabNeighbour(QWidget *from, bool next, const QWidget *skipped) {
    const QWidget *window = from->window();
    for (QWidget *candidate = next ? from->nextInFocusChain() : from->previousInFocusChain(); candidate != from;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        if (candidate->window() == window && shellTakesTabFocus(candidate, window) &&
            !(skipped && (candidate == skipped || skipped->isAncestorOf(candidate))))
            return candidate;
    }
    return nullptr;
}

} // namespace

AppShellScaffold::AppShellScaffold(ProviderContainer &container, const QString &title, QWidget *body,
                                   const QString &path, QWidget *tabBar, QWidget *parent)
    : QWidget(parent), m_container(container), m_path(path) {
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    m_scaffold = new AppScaffold(title, content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);

    AppTitleBar *bar = m_scaffold->titleBar();
    m_menuButton = bar->setLeadingButton(MaterialIcons::menu, QString());
    m_settingsButton = bar->addActionButton(MaterialIcons::settings, QString());
    // The tabs and the body join the focus chain only now, after the title bar's buttons: a
    // widget moved into a window goes to the chain's end, so Shift+Tab from the tabs reaches the
    // settings button rather than whatever the body creates later.
    if (tabBar)
        contentLayout->addWidget(tabBar);
    contentLayout->addWidget(body ? body : new QWidget, 1);
    m_drawer = new AppDrawer(this);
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

// Widgets enter the focus chain in the order they are made, so a body that fills itself after a
// load would put its rows behind the status bar; the bar is kept last here instead.
bool AppShellScaffold::focusNextPrevChild(bool next) {
    QWidget *from = QApplication::focusWidget();
    if (!m_planoTimeBar || !m_planoTimeBar->isVisible() || !from || !m_scaffold->isAncestorOf(from))
        return QWidget::focusNextPrevChild(next);
    const bool fromBar = from == m_planoTimeBar || m_planoTimeBar->isAncestorOf(from);
    QWidget *target = nullptr;
    if (fromBar)
        target = next ? m_menuButton : shellTabNeighbour(m_menuButton, false, m_planoTimeBar);
    else if (!next && from == m_menuButton)
        target = m_planoTimeBar;
    else {
        target = shellTabNeighbour(from, next, m_planoTimeBar);
        if (next && target == m_menuButton)
            target = m_planoTimeBar;
    }
    if (!target)
        return QWidget::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void AppShellScaffold::showPlanoTimeBar(bool show) {
    if (show == (m_planoTimeBar != nullptr))
        return;
    m_planoTimeBar = show ? new PlanoTimeBottomBar(m_container) : nullptr;
    m_scaffold->setBottomBar(m_planoTimeBar);
}

QString AppShellScaffold::title() const { return m_scaffold->titleBar()->title(); }

void AppShellScaffold::setTitle(const QString &title) { m_scaffold->titleBar()->setTitle(title); }

void AppShellScaffold::openSettings() {
    m_container.read(shellNavigationProvider)->push(settingsPath);
}

void AppShellScaffold::navigate(const QString &path) {
    m_container.read(shellNavigationProvider)->go(path);
}

void AppShellScaffold::logout() {
    const auto controller = m_container.read(authControllerProvider.notifier());
    startDetached(controller->logout(), QStringLiteral("shell/logout"));
}
