/*
 * Builds the root widget. It sets the global arguments, theme and portrait lock, then prepares the
 * provider container: the observer, router navigation, start gate and the optional setup. It then
 * wraps the router view in the cover host, tap catcher and debug inspector. Focus follows the
 * navigator's current page, covers follow the lock and auth state, and locationChanged fires on
 * router moves and on cover changes. The destructor deletes the widgets before the container, so
 * their subscriptions end while it still exists.
 */
#include "app/brantel_app.h"

#include "app/app_covers.h"
#include "app/first_frame_start.h"
#include "app/portrait_rule.h"
#include "app/router_provider.h"
#include "app/tap_focus_catcher.h"
#include "app/host_embedding.h"
#include "data/locale_controller.h"
#include "features/desktop/desktop_tray.h"
#include "features/lock/app_lifecycle_hook.h"
#include "infrastructure/network/app_arguments.h"
#include "observability/sentry_provider_observer.h"
#include "platform/startup/start_gate.h"
#include "navigation/cover_host.h"
#include "navigation/router_view.h"
#include "navigation/router.h"
#include "ui_kit/dialogs/debug_inspector_host.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

void applyThemeOnce() {
    // Process-wide flag, so a second BrantelApp keeps the theme already applied. Without a
    // QApplication nothing is applied, but the flag is still set.
    static bool applied = false;
    if (applied)
        return;
    applied = true;
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        BrantelTheme::build(BrantelTheme::Faces::firstScreen).applyTo(*application);
}

} // namespace

BrantelApp::BrantelApp(QStringList arguments, QWidget *parent, ContainerSetup setup)
    : QWidget(parent), m_arguments(std::move(arguments)), m_container(std::make_unique<ProviderContainer>()) {
    setObjectName(QStringLiteral("BrantelApp"));
    setWindowTitle(title);
    AppArguments::set(m_arguments);
    applyThemeOnce();
    decidePortraitLockOnce(screen());

    m_container->addObserver(std::make_shared<SentryProviderObserver>());
    installRouterNavigation(*m_container);
    // The gate starts closed and FirstFrameStart opens it. The override comes before setup, so
    // setup can still replace it.
    const auto startGate = std::make_shared<StartGate>(false);
    m_container->overrideWith(startGateProvider, startGate);
    new FirstFrameStart(*this, startGate);
    if (setup)
        setup(*m_container);

    followLocaleChoice(*m_container, this);
    // window() is the top-level widget at this point; when a parent is given, it is the parent's
    // window.
    m_lifecycle = new AppLifecycleHook(*m_container, window(), this);
    connect(this, &BrantelApp::hostWindowMinimizedChanged, m_lifecycle, &AppLifecycleHook::setHostWindowMinimized);

    m_router = m_container->read(routerProvider);
    // RouterView goes inside CoverHost, that inside TapFocusCatcher, and that inside
    // DebugInspectorHost. The inspector host is the only widget in the layout.
    m_covers = new CoverHost(new RouterView(m_router->navigator()));
    m_inspector = new DebugInspectorHost(new TapFocusCatcher(m_covers));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_inspector);

    // Each new page takes the keyboard focus (its first field, or its tabs), so that the keyboard
    // works at once without a click.
    connect(&m_router->navigator(), &Navigator::currentPageChanged, this, [](Page *page) {
        if (page)
            page->setFocus(Qt::OtherFocusReason);
    });
    // The page current at construction is focused here, since currentPageChanged reports only
    // later changes.
    if (Page *page = m_router->navigator().currentPage())
        page->setFocus(Qt::OtherFocusReason);

    followAppCovers(*m_container, *m_covers, m_router->navigator());
    connect(m_router.get(), &Router::locationChanged, this, [this] { emit locationChanged(currentLocation()); });
    connect(m_covers, &CoverHost::coverChanged, this, [this] { emit locationChanged(currentLocation()); });
}

QString BrantelApp::currentLocation() const {
    const QString cover = m_covers->coverName();
    // Example: while the lock cover is shown, this returns the lock's cover name, even though the
    // router still holds its page location.
    return cover.isEmpty() ? m_router->currentLocation() : cover;
}

DesktopTray &BrantelApp::enableDesktopTray(bool notificationAreaAvailable) {
    // Created once; later calls return the same tray and ignore notificationAreaAvailable.
    if (!m_tray) {
        // Hidden in the notification area counts as in the background, like minimised.
        DesktopTray::HostWindow window{.show =
                                           [this] {
                                               bringHostWindowToFront(*this);
                                               setHostWindowMinimized(false);
                                           },
                                       .hide =
                                           [this] {
                                               hideHostWindow(*this);
                                               setHostWindowMinimized(true);
                                           },
                                       .close = [this] { closeHostWindow(*this); }};
        m_tray = new DesktopTray(*m_container, this, std::move(window), notificationAreaAvailable);
    }
    return *m_tray;
}

// Without a tray the window may always close; otherwise the tray decides.
bool BrantelApp::hostWindowCloseRequested() { return !m_tray || m_tray->closeRequested(); }

BrantelApp::~BrantelApp() {
    // The widgets go first: they watch values of the container, which must still be there when
    // their subscriptions end.
    delete m_tray;
    delete m_inspector;
    delete m_lifecycle;
    // The router is released before the container that produced it.
    m_router.reset();
    m_container.reset();
}
