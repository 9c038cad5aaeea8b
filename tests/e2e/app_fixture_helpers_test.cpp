/*
 * Drives the fixture's UI helpers against a running app after a login through the form.
 * openSection and openTab switch by name and return false for a name that is not offered, and
 * findIn finds widgets by object name. A second test shortens the transfer stall limit and checks
 * that a request the simulator holds back fails with the time-out text.
 */
#include "app_fixture.h"

#include "features/records/failure_text.h"
#include "infrastructure/network/requests/request_ping.h"

#include <QLabel>
#include <QToolButton>

#include <exception>

namespace {

using app_testing::AppFixture;

TEST_F(AppFixture, HelpersReachSectionsTabsAndWidgetsThroughTheUi) {
    // Pinned to a morning hour so that the start of the greeting is fixed; only that start is
    // checked.
    fixClock(QDateTime(QDate(2025, 3, 5), QTime(8, 30)));
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    const QLabel *greeting = findIn<QLabel>(QStringLiteral("greeting"));
    ASSERT_NE(greeting, nullptr);
    EXPECT_TRUE(greeting->text().startsWith(QStringLiteral("Guten Morgen"))) << greeting->text().toStdString();

    ASSERT_TRUE(openSection(QStringLiteral("sales_nav")));
    EXPECT_EQ(location(), QStringLiteral("/vertrieb"));
    ASSERT_TRUE(openTab(QStringLiteral("opportunities")));
    EXPECT_EQ(shell()->title(), QStringLiteral("Vertrieb - Chancen"));
    EXPECT_EQ(findIn<QToolButton>(QStringLiteral("Einstellungen")), shell()->settingsButton());
    // The sales section offers no such tab, so openTab returns false instead of switching.
    EXPECT_FALSE(openTab(QStringLiteral("helpdesk")));

    ASSERT_TRUE(openSection(QStringLiteral("home")));
    EXPECT_FALSE(openSection(QStringLiteral("no_such_section")));
}

TEST_F(AppFixture, AStalledRequestFailsWithTheTimeOutTextAfterTheShortStallLimit) {
    transferStallLimit = std::chrono::seconds(1);
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    ASSERT_TRUE(openSection(QStringLiteral("business_cockpit")));

    // Far longer than the wait below: only the stall limit can end the request in time.
    sim.faults().delay("demo", "PING", std::chrono::seconds(60), 1);
    std::exception_ptr failure;
    try {
        // runTask waits at most 10000 here. Catching keeps the exception for failureText; failure
        // stays null if send completes.
        testing_support::runTask(app->container().read(apiClientProvider)->send(RequestPing()), 10000);
    } catch (...) {
        failure = std::current_exception();
    }
    EXPECT_EQ(failureText(failure), QStringLiteral("Der Server hat nicht rechtzeitig geantwortet."));
}

} // namespace
