/*
 * Builds the app's router from the route table and a redirect that reads the auth controller's
 * status. The redirect is re-run whenever that status changes. The status listener can fire before
 * the router exists and must not keep it alive, so it reaches the router through a shared
 * QPointer. The shell's navigation uses a weak pointer for the same reason. Each route's page is
 * built lazily through pageOrError with the container.
 */
#include "app/router_provider.h"

#include "app/redirect_rule.h"
#include "navigation/view_guard.h"
#include "features/home/startseite_screen.h"
#include "features/login/auth_controller.h"
#include "features/login/login_screen.h"
#include "features/login/preload_screen.h"
#include "features/settings/settings_screen.h"
#include "features/shell/section_screen.h"
#include "features/shell/shell_navigation.h"
#include "observability/sentry_service_provider.h"

#include <QPointer>

namespace {

template<typename Screen> Route route(ProviderContainer &container, const QString &path) {
    // The factory captures the container by reference, so the container must outlive the routes.
    return {path, pageOrError(path, [&container] { return new Screen(container); })};
}

// Forwards go and push to the router while it lives; once the router is gone, the calls do
// nothing.
class RouterNavigation final : public ShellNavigation {
public:
    explicit RouterNavigation(std::weak_ptr<Router> router) : m_router(std::move(router)) {}

    void go(const QString &path) override {
        if (const auto router = m_router.lock())
            router->go(path);
    }
    void push(const QString &path) override {
        if (const auto router = m_router.lock())
            router->push(path);
    }

private:
    std::weak_ptr<Router> m_router;
};

std::shared_ptr<Router> newRouter(Ref &ref) {
    ProviderContainer *container = &ref.container();
    // Set once the router exists; the listeners below may hear a change before that.
    auto router = std::make_shared<QPointer<Router>>();
    // refresh does nothing until the pointer is set, and again after the Router is destroyed,
    // since the QPointer then reads null.
    auto refresh = [router] {
        if (*router)
            (*router)->refresh();
    };

    // Remembering the last status filters out state changes that leave the status equal, so busy
    // or error updates do not refresh the router.
    auto lastStatus = std::make_shared<std::optional<AuthStatus>>();
    ref.listen(authControllerProvider, [lastStatus, refresh](const AuthState &state) {
        if (*lastStatus == state.status)
            return;
        *lastStatus = state.status;
        refresh();
    });
    *lastStatus = ref.read(authControllerProvider).status;

    RouterConfig config;
    config.routes = appRoutes(*container);
    config.initialLocation = routes::home;
    // The status is read at each navigation rather than captured, so the redirect always sees the
    // latest value.
    config.redirect = [container](const QString &location) {
        return redirectFor(container->read(authControllerProvider).status, location);
    };
    config.observers = {ref.read(sentryServiceProvider)->navigatorObserver()};
    auto created = std::make_shared<Router>(std::move(config));
    *router = created.get();
    return created;
}

} // namespace

// Home comes first, followed by one route per entry of appSections(). Each section's factory
// captures its own copy of the section.
QList<Route> appRoutes(ProviderContainer &container) {
    QList<Route> all{route<StartseiteScreen>(container, routes::home)};
    for (const AppSection &section : appSections()) {
        all.append({section.path, pageOrError(section.path, [&container, section] {
                         return new SectionScreen(container, section);
                     })});
    }
    all.append(route<LoginScreen>(container, routes::login));
    all.append(route<PreloadScreen>(container, routes::preload));
    all.append(route<SettingsScreen>(container, routes::settings));
    return all;
}

const Provider<std::shared_ptr<Router>> routerProvider{"routerProvider", newRouter};

void installRouterNavigation(ProviderContainer &container) {
    // Reading routerProvider here means the shell's navigation creates the router on first use.
    container.overrideWith(shellNavigationProvider, [](Ref &ref) -> std::shared_ptr<ShellNavigation> {
        return std::make_shared<RouterNavigation>(ref.read(routerProvider));
    });
}
