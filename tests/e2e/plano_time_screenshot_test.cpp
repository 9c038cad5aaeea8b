// The time-recording screens against planocloud-sim in both languages, for a look by eye.

#include "plano_time_fixture.h"

#include "platform/async/start_detached.h"
#include "support/save_screen.h"

namespace app_testing {
namespace {

// Uses the fixture unchanged and only names the suite.
class PlanoTimeScreenshot : public PlanoTimeFixture {};

TEST_F(PlanoTimeScreenshot, DayWeekCardAndSheet) {
    // Skips the whole run unless screens are wanted; the message names the variable that turns
    // them on.
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    logInAtThree("m.keller");
    ASSERT_TRUE(waitUntil([&] { return homeCard() && !homeCard()->showsLoading(); }));
    // The same sequence of screens is saved once per language.
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        ASSERT_TRUE(openSection(QStringLiteral("home")));
        ASSERT_TRUE(waitUntil([&] { return homeCard() && !homeCard()->showsLoading(); }));
        testing_support::saveScreen(app.get(), QStringLiteral("home_planotime_card"));

        // After the sheet appears, a 300 ms pause comes before the save. The overlays are then
        // closed so that the next section can open.
        startDetached(bar()->openSheet(), QStringLiteral("test"));
        ASSERT_TRUE(waitUntil([&] { return bar()->sheet() != nullptr; }));
        QTest::qWait(300);
        testing_support::saveScreen(app.get(), QStringLiteral("planotime_bar_sheet"));
        closeOverlays();

        ASSERT_TRUE(openSection(QStringLiteral("time_recording")));
        ASSERT_TRUE(waitUntil([&] { return dayTab() && dayTab()->showsDay(); }));
        testing_support::saveScreen(app.get(), QStringLiteral("planotime_day"));

        ASSERT_TRUE(openTab(QStringLiteral("working_time")));
        // Moves the overview to the week containing the day seven days ago before waiting for it
        // and saving.
        app->container().read(worktimeWeekProvider.notifier())->set(today().addDays(-7));
        ASSERT_TRUE(waitUntil([&] {
            const ArbeitszeitTab *week = viewOnPage<ArbeitszeitTab>();
            return week && !week->showsLoading() && !app->container().read(worktimePersonsProvider).isLoading();
        }));
        testing_support::saveScreen(app.get(), QStringLiteral("planotime_week"));
        ASSERT_TRUE(openTab(QStringLiteral("nav_planotime")));
    }
    // Restores German so that tests running later see German texts.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
} // namespace app_testing
