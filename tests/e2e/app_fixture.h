#pragma once

// The app's real root, offscreen, against planocloud-sim over real HTTP: a fresh app-data folder
// per test and one in-memory secure store that outlives restarts of the app within the test.

#include "app/brantel_app.h"
#include "data/config_store.h"
#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "features/login/login_screen.h"
#include "features/shell/app_drawer.h"
#include "features/shell/app_section.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell/drawer_entry.h"
#include "features/shell/tab_strip.h"
#include "features/shell/tabbed_shell_page.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "infrastructure/storage/windows_app_storage.h"
#include "integration/login_fixture.h"
#include "l10n/l10n.h"
#include "observability/sentry_service_provider.h"
#include "models/clock.h"
#include "navigation/cover_host.h"
#include "navigation/router.h"
#include "platform/http/network_http_client.h"
#include "ui_kit/components/app_input_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "support/run_task.h"
#include "ui_kit/components/app_snackbar.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace app_testing {

using login_testing::demoLogin;
using login_testing::text;

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dataFolder.isValid());
        m_previousDataHome = qgetenv(WindowsAppStorage::baseFolderVariable());
        qputenv(WindowsAppStorage::baseFolderVariable(), dataFolder.path().toUtf8());
        ActiveLanguage::instance().set(QStringLiteral("de"));
    }

    void TearDown() override {
        stop();
        m_clock.reset();
        qputenv(WindowsAppStorage::baseFolderVariable(), m_previousDataHome);
    }

    // Starts (or restarts) the app; every location it shows (covers included) is recorded in
    // `locations`.
    BrantelApp &start() {
        stop();
        locations.clear();
        const QStringList arguments{QStringLiteral("--api-host=") + text(sim.baseUrl())};
        app = std::make_unique<BrantelApp>(arguments, nullptr, [this](ProviderContainer &container) {
            container.overrideWith(secureStoreProvider, secureStore);
            container.overrideWith(transferStallLimitProvider, transferStallLimit);
            if (reporter)
                container.overrideWith(sentryServiceProvider, reporter);
            if (overrides)
                overrides(container);
        });
        locations << app->currentLocation();
        QObject::connect(app.get(), &BrantelApp::locationChanged, app.get(),
                         [this](const QString &location) { locations << location; });
        app->resize(1000, 720);
        app->show();
        return *app;
    }

    // Ends the app as a process end would: once the work it left running (the configuration
    // download after a login) has let go of the database, which is then closed.
    void stop() {
        if (!app)
            return;
        const std::weak_ptr<AppDatabase> database = app->container().read(appDatabaseProvider);
        app.reset();
        ASSERT_TRUE(waitUntil([&] { return database.expired(); })) << "the database stays open";
    }

    // The cover's name while one covers the pages, otherwise the router's location.
    QString location() const { return app->currentLocation(); }

    // Processes events until the condition holds; false when it still does not after the timeout.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000) {
        QDeadlineTimer deadline(timeoutMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    ::testing::AssertionResult reaches(const QString &path) {
        if (waitUntil([&] { return location() == path; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still at " << location().toStdString() << " instead of "
                                             << path.toStdString() << " (seen: "
                                             << locations.join(QStringLiteral(", ")).toStdString() << ")";
    }

    // The page the user sees: the cover, or the top of the page stack.
    template<typename Screen> Screen *current() const {
        if (Page *cover = app->coverHost().cover())
            return qobject_cast<Screen *>(cover);
        return qobject_cast<Screen *>(app->router().navigator().currentPage());
    }

    // Fills the login form as a user types and presses the button.
    // The server's configuration arrives after the home page shows; what the app decides from it
    // (shifts, request kinds, adding entries) is asked only once the app holds it.
    bool configurationArrived() {
        return waitUntil([&] {
            QCoro::Task<ConfigStore> reading = app->container().read(configStoreProvider.future());
            const ConfigStore config = testing_support::runTask(std::move(reading));
            const QStringList keys = config.entries().keys();
            return std::any_of(keys.begin(), keys.end(),
                               [](const QString &key) { return key.startsWith(QLatin1String("zr.")); });
        });
    }

    void logInThroughTheForm(const std::string &username, bool keep) {
        ASSERT_TRUE(reaches(QStringLiteral("/login")));
        LoginScreen *form = current<LoginScreen>();
        ASSERT_NE(form, nullptr);
        const planocloud::DemoLogin &login = demoLogin(username);
        for (auto [field, value] : {std::pair{form->clientCodeField(), text(login.tenant)},
                                    std::pair{form->usernameField(), text(login.username)},
                                    std::pair{form->passwordField(), text(login.password)}}) {
            field->lineEdit()->clear();
            QTest::keyClicks(field->lineEdit(), value);
        }
        form->saveCheckBox()->setChecked(keep);
        QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    }

    // The shell of the page shown now.
    AppShellScaffold *shell() const {
        QWidget *page = app->router().navigator().currentPage();
        return page ? page->findChild<AppShellScaffold *>() : nullptr;
    }

    QStringList drawerLabels() const {
        QStringList labels;
        for (const DrawerEntry *entry : shell()->drawer()->placeEntries())
            labels << entry->text();
        return labels;
    }

    DrawerEntry *drawerEntry(const QString &label) const {
        for (DrawerEntry *entry : shell()->drawer()->placeEntries()) {
            if (entry->text() == label)
                return entry;
        }
        return nullptr;
    }

    // Opens the home page ("home") or a section by its key as the user does: menu button, then
    // the drawer entry; succeeds once the router shows it.
    ::testing::AssertionResult openSection(const QString &key) {
        const AppSection *section = nullptr;
        for (const AppSection &candidate : appSections()) {
            if (candidate.key == key)
                section = &candidate;
        }
        if (!section && key != QLatin1String(homeKey))
            return ::testing::AssertionFailure() << "no section with the key " << key.toStdString();
        const QString path = section ? section->path : QString::fromLatin1(homePath);
        if (location() == path)
            return ::testing::AssertionSuccess();
        if (!shell())
            return ::testing::AssertionFailure() << "no shell at " << location().toStdString();
        QTest::mouseClick(shell()->menuButton(), Qt::LeftButton);
        for (DrawerEntry *entry : shell()->drawer()->placeEntries()) {
            if (AppDrawer::pathOf(entry) == path) {
                QTest::mouseClick(entry, Qt::LeftButton);
                return reaches(path);
            }
        }
        shell()->drawer()->close();
        return ::testing::AssertionFailure() << "the drawer offers no entry for " << path.toStdString();
    }

    // Selects a tab of the page shown now by its label key, in its tab strip.
    ::testing::AssertionResult openTab(const QString &key) {
        const auto *page = current<TabbedShellPage>();
        if (!page)
            return ::testing::AssertionFailure() << "no tabbed page at " << location().toStdString();
        const int index = page->tabStrip()->indexOf(key);
        if (index < 0)
            return ::testing::AssertionFailure() << "no tab " << key.toStdString() << " at "
                                                 << location().toStdString();
        page->tabStrip()->tabBar()->setCurrentIndex(index);
        return ::testing::AssertionSuccess();
    }

    // A widget of the page shown now whose object name or accessible name is `name`; outside
    // the page (a dialog or overlay over it), only a visible one. Null when there is none.
    template<typename Widget> Widget *findIn(const QString &name) const {
        const auto named = [&](const Widget *widget) {
            return widget->objectName() == name || widget->accessibleName() == name;
        };
        if (QWidget *page = app->router().navigator().currentPage()) {
            for (Widget *widget : page->findChildren<Widget *>()) {
                if (named(widget))
                    return widget;
            }
        }
        for (Widget *widget : app->findChildren<Widget *>()) {
            if (widget->isVisible() && named(widget))
                return widget;
        }
        return nullptr;
    }

    // The message of the snackbar shown now; empty when none is shown.
    QString snackbarText() const {
        for (const SnackbarView *view : app->window()->findChildren<SnackbarView *>()) {
            if (view->isVisible())
                return view->message();
        }
        return QString();
    }

    // Waits for a snackbar and gives its message; empty when none came in time.
    QString waitForSnackbar(int timeoutMs = 30000) {
        waitUntil([&] { return !snackbarText().isEmpty(); }, timeoutMs);
        return snackbarText();
    }

    // Fixes the app's "now" (Clock) until the test ends or the next call.
    void fixClock(const QDateTime &now) {
        m_clock.reset();
        m_clock.emplace(now);
    }

    login_testing::RunningSimulator sim;
    testing_support::TempFolder dataFolder;
    std::shared_ptr<SecureStore> secureStore =
        std::make_shared<SecureStore>(std::make_shared<InMemorySecureStorage>());
    std::unique_ptr<BrantelApp> app;
    QStringList locations;
    // Further provider overrides of a test from the next start() (a launcher that records).
    std::function<void(ProviderContainer &)> overrides;
    // The app-wide client's stall limit from the next start(); a time-out test shortens it, so
    // that a stalled request fails within a second instead of a minute.
    std::chrono::milliseconds transferStallLimit = NetworkHttpClient::defaultStallLimit;
    // The error reporter with its scope from the next start(); none: the app's own.
    std::shared_ptr<SentryService> reporter;

private:
    QByteArray m_previousDataHome;
    std::optional<Clock::Fixed> m_clock;
};

} // namespace app_testing
