/*
 * Keeps the cover host in line with coverFor's answer for the current lock and auth status. It
 * re-evaluates once at once and again whenever either provider changes. Each change is reported to
 * the error reporter's navigation observer as a pop of the old cover and a push of the new one,
 * both over the navigator's current page.
 */
#include "app/app_covers.h"

#include "app/redirect_rule.h"
#include "features/lock/app_lock_controller.h"
#include "features/lock/lock_screen.h"
#include "features/login/auth_controller.h"
#include "features/login/login_screen.h"
#include "navigation/cover_host.h"
#include "navigation/navigator.h"
#include "navigation/view_guard.h"
#include "observability/sentry_service_provider.h"

void followAppCovers(ProviderContainer &container, CoverHost &host, const Navigator &pages) {
    // The error reports' trail shows covers as pages stacked over the page they hide.
    const std::shared_ptr<NavigationObserver> trail = container.read(sentryServiceProvider)->navigatorObserver();
    auto apply = [&container, &host, &pages, trail] {
        const std::optional<QString> wanted =
            coverFor(container.read(appLockProvider), container.read(authControllerProvider).status);
        const QString shown = host.coverName();
        // Nothing to do when the names match; no wanted cover and an empty shown name compare
        // equal.
        if (wanted.value_or(QString()) == shown)
            return;
        const QString below = pages.currentPage() ? pages.currentPage()->pageName() : QString();
        if (!shown.isEmpty())
            trail->didPop(shown, below);
        if (!wanted) {
            host.removeCover();
            return;
        }
        if (*wanted == covers::lock)
            host.setCover(pageOrError(*wanted, [&container] { return new LockScreen(container); })(), *wanted);
        else
            host.setCover(pageOrError(*wanted, [&container] { return new LoginScreen(container); })(), *wanted);
        trail->didPush(*wanted, below);
    };
    // Both listeners are registered against &host. apply holds references to the container, host
    // and pages, which must still exist whenever it runs.
    container.listen(&host, appLockProvider, [apply](const AppLockStatus &) { apply(); });
    container.listen(&host, authControllerProvider, [apply](const AuthState &) { apply(); });
    apply();
}
