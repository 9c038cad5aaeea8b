#include "app/app_covers.h"

#include "app/redirect_rule.h"
#include "features/lock/app_lock_controller.h"
#include "features/lock/lock_screen.h"
#include "features/login/auth_controller.h"
#include "features/login/login_screen.h"
#include "navigation/cover_host.h"
#include "navigation/view_guard.h"

void followAppCovers(ProviderContainer &container, CoverHost &host) {
    auto apply = [&container, &host] {
        const std::optional<QString> wanted =
            coverFor(container.read(appLockProvider), container.read(authControllerProvider).status);
        if (wanted.value_or(QString()) == host.coverName())
            return;
        if (!wanted) {
            host.removeCover();
        } else if (*wanted == covers::lock) {
            host.setCover(pageOrError(*wanted, [&container] { return new LockScreen(container); })(), *wanted);
        } else {
            host.setCover(pageOrError(*wanted, [&container] { return new LoginScreen(container); })(), *wanted);
        }
    };
    container.listen(&host, appLockProvider, [apply](const AppLockStatus &) { apply(); });
    container.listen(&host, authControllerProvider, [apply](const AuthState &) { apply(); });
    apply();
}
