#pragma once

// The login flow against a real PlanoCloud test server: the server on a free port with the demo
// tenants, the portal discovery pointed at it through the API-host override, a real database
// file in a fresh folder and an in-memory secure store.

#include "data/app_database.h"
#include "data/login_service.h"
#include "infrastructure/network/app_arguments.h"
#include "infrastructure/storage/in_memory_secure_storage.h"
#include "infrastructure/storage/secure_store.h"

#include "support/run_task.h"
#include "support/temp_folder.h"
#include "support/qstring_printing.h"

#include <planocloud_sim/simulator.h>

#include <gtest/gtest.h>

#include <ostream>

namespace login_testing {

using testing_support::runTask;

struct RunningSimulator : planocloud::Simulator {
    RunningSimulator() : Simulator(options()) { start(); }

    static planocloud::SimulatorOptions options() {
        planocloud::SimulatorOptions options;
        options.seed = true;
        // A low hash cost: the test server seeds its users anew for every test.
        options.passwordHashIterations = 1000;
        return options;
    }
};

// Points the portal discovery at the test server while it lives.
class ApiHostOverride {
public:
    explicit ApiHostOverride(const std::string &host) : m_previous(AppArguments::get()) {
        AppArguments::set({QStringLiteral("--api-host=") + QString::fromStdString(host)});
    }
    ~ApiHostOverride() { AppArguments::set(m_previous); }
    ApiHostOverride(const ApiHostOverride &) = delete;
    ApiHostOverride &operator=(const ApiHostOverride &) = delete;

private:
    QStringList m_previous;
};

inline const planocloud::DemoLogin &demoLogin(const std::string &username = "m.keller") {
    for (const planocloud::DemoLogin &login : planocloud::demoLogins()) {
        if (login.username == username)
            return login;
    }
    throw std::invalid_argument("no demo login " + username);
}

inline QString text(const std::string &value) {
    return QString::fromStdString(value);
}

class LoginFixture : public ::testing::Test {
protected:
    static inline const QString tenant = QStringLiteral("demo");
    static inline const QString password = text(demoLogin().password);

    CurrentUser login(bool save, const QString &username = QStringLiteral("M.Keller")) {
        return runTask(service->performLogin(tenant, password, save, username));
    }

    // The entry's value, or "<absent>".
    QString config(const char *key) {
        return runTask(database->getConfig(QString::fromLatin1(key))).value_or(QStringLiteral("<absent>"));
    }
    std::optional<QString> storedToken() { return runTask(secureStore->readToken()); }
    std::optional<QString> storedPassword() { return runTask(secureStore->readPassword()); }

    RunningSimulator sim;
    ApiHostOverride apiHost{sim.baseUrl()};
    testing_support::TempFolder folder;
    std::shared_ptr<AppSession> session = std::make_shared<AppSession>();
    std::shared_ptr<AppDatabase> database =
        std::make_shared<AppDatabase>(folder.filePath(QString::fromLatin1(AppDatabase::fileName)));
    std::shared_ptr<SecureStore> secureStore =
        std::make_shared<SecureStore>(std::make_shared<InMemorySecureStorage>());
    std::shared_ptr<LoginService> service = std::make_shared<LoginService>(session, database, secureStore);
};

} // namespace login_testing
