#pragma once

// A provider container for screens of the shell and the home page, without a server: a real
// database file in a fresh folder, an in-memory secure store, an auth controller whose state the
// test publishes, and a navigation that records where the shell sends the user.

#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "features/login/auth_controller.h"
#include "features/shell/shell_navigation.h"
#include "infrastructure/storage/in_memory_secure_storage.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "observability/sentry_service_provider.h"

#include "support/run_task.h"
#include "support/temp_folder.h"

#include <QStringList>

#include <memory>

namespace shell_testing {

// Publishes whatever state the test asks for; never talks to a server.
class ScriptedAuthController : public AuthController {
public:
    using AuthController::AuthController;

    void publish(AuthState state) { setState(std::move(state)); }
};

class RecordingNavigation : public ShellNavigation {
public:
    void go(const QString &path) override { calls << QStringLiteral("go ") + path; }
    void push(const QString &path) override { calls << QStringLiteral("push ") + path; }

    QStringList calls;
};

inline CurrentUser user(const QString &fullName, bool planoTime, bool sales, bool service,
                        const QString &company = QString()) {
    CurrentUser result;
    result.username = QStringLiteral("user");
    result.fullName = fullName;
    result.allowPlanoTime = planoTime;
    result.allowSales = sales;
    result.allowService = service;
    result.clientCompanyName = company;
    return result;
}

struct ShellContainer {
    ShellContainer() {
        container.overrideWith(appDatabaseProvider, database);
        container.overrideWith(secureStoreProvider,
                               std::make_shared<SecureStore>(std::make_shared<InMemorySecureStorage>()));
        container.overrideWith(sentryServiceProvider, std::make_shared<SentryService>(SentryOptions{}));
        container.overrideWith(shellNavigationProvider, std::shared_ptr<ShellNavigation>(navigation));
        container.overrideWith(authControllerProvider, [this](Ref &ref) -> std::shared_ptr<ScriptedAuthController> {
            auth = std::make_shared<ScriptedAuthController>(ref.read(loginServiceProvider),
                                                            ref.read(sentryServiceProvider), nullptr);
            return auth;
        });
    }

    // The auth controller, created on first use.
    ScriptedAuthController &authController() {
        container.read(authControllerProvider);
        return *auth;
    }

    void logIn(CurrentUser who) { authController().publish(AuthState::loggedIn(std::move(who))); }

    void setConfig(const char *key, const char *value) {
        testing_support::runTask(database->setConfig(QString::fromLatin1(key), QString::fromLatin1(value)));
    }
    std::optional<QString> config(const char *key) {
        return testing_support::runTask(database->getConfig(QString::fromLatin1(key)));
    }

    testing_support::TempFolder folder;
    std::shared_ptr<AppDatabase> database =
        std::make_shared<AppDatabase>(folder.filePath(QString::fromLatin1(AppDatabase::fileName)));
    std::shared_ptr<RecordingNavigation> navigation = std::make_shared<RecordingNavigation>();
    std::shared_ptr<ScriptedAuthController> auth;
    ProviderContainer container;
};

} // namespace shell_testing
