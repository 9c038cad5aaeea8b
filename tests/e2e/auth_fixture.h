#pragma once

// The logged-out phase of the app against the test server: a fresh provider container per app
// start over one database file and one secure store (so a second start finds what the first
// stored), and an error reporter that sends to the server's collector.

#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "features/login/auth_controller.h"
#include "features/wait_until.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "integration/login_fixture.h"
#include "observability/sentry_service_provider.h"

#include <memory>

namespace auth_testing {

using feature_testing::waitUntil;
using login_testing::RunningSimulator;
using login_testing::runTask;

class AuthFixture : public ::testing::Test {
protected:
    static inline const QString tenant = QStringLiteral("demo");
    static inline const QString username = QStringLiteral("m.keller");
    static inline const QString password = login_testing::text(login_testing::demoLogin().password);

    ~AuthFixture() override { app.reset(); }

    // Starts the app's providers anew; the previous container ends first.
    ProviderContainer &startApp() {
        app.reset();
        app = std::make_unique<ProviderContainer>();
        app->overrideWith(appDatabaseProvider, database);
        app->overrideWith(secureStoreProvider, secureStore);
        app->overrideWith(sentryServiceProvider, reporter);
        return *app;
    }

    // A session as an earlier run of the app left it: token, tenant code and user kept.
    void keepSessionOfAnEarlierRun() {
        startApp();
        runTask(app->read(loginServiceProvider)->performLogin(tenant, password, false, username));
    }

    AuthState authState() { return app->read(authControllerProvider); }
    std::shared_ptr<AuthController> auth() { return app->read(authControllerProvider.notifier()); }

    bool waitForStatus(AuthStatus status) {
        return waitUntil([&] { return authState().status == status; });
    }

    // Whether the configuration snapshot the app offers now holds server entries.
    bool configHasServerEntries() {
        const ConfigStore store = runTask(app->read(configStoreProvider.future()));
        for (auto it = store.entries().cbegin(); it != store.entries().cend(); ++it) {
            if (it.key().startsWith(QStringLiteral("zr.")))
                return true;
        }
        return false;
    }

    // The reports that reached the collector with the hint, after waiting for the first.
    int reportsWithHint(const std::string &hint, int timeoutMs = 5000) {
        const std::string tag = "\"hinweis\":\"" + hint + "\"";
        const auto count = [&] {
            int found = 0;
            for (const planocloud::ErrorReport &report : sim.errorReports())
                found += report.contains(tag) ? 1 : 0;
            return found;
        };
        waitUntil([&] { return count() > 0; }, timeoutMs);
        return count();
    }

    RunningSimulator sim;
    login_testing::ApiHostOverride apiHost{sim.baseUrl()};
    testing_support::TempFolder folder;
    std::shared_ptr<AppDatabase> database =
        std::make_shared<AppDatabase>(folder.filePath(QString::fromLatin1(AppDatabase::fileName)));
    std::shared_ptr<SecureStore> secureStore =
        std::make_shared<SecureStore>(std::make_shared<InMemorySecureStorage>());
    std::shared_ptr<SentryService> reporter = [this] {
        SentryOptions options;
        options.dsn = QString::fromStdString(sim.errorReportDsn());
        return std::make_shared<SentryService>(options);
    }();
    std::unique_ptr<ProviderContainer> app;
};

} // namespace auth_testing
