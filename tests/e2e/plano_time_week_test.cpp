// The working-time overview against planocloud-sim: the week's rows, their texts, the week
// switch, rows the server marked deleted, and a failed read.

#include "plano_time_fixture.h"

#include "features/planotime/plano_dates.h"
#include "features/planotime/plano_week_bar.h"
#include "features/planotime/worktime_row_texts.h"
#include "ui_kit/lists/app_date_bar.h"

#include <QToolButton>

#include <algorithm>

namespace app_testing {
namespace {

class PlanoTimeWeekTest : public PlanoTimeFixture {
protected:
    // Each step asserts, so a failure ends the test inside this helper.
    void openOverview(const std::string &user) {
        logInAtThree(user);
        ASSERT_TRUE(openSection(QStringLiteral("time_recording")));
        ASSERT_TRUE(openTab(QStringLiteral("working_time")));
        ASSERT_TRUE(waitUntil([&] { return overview() && !overview()->showsLoading(); }));
    }
    // Null while no ArbeitszeitTab is on the current page.
    ArbeitszeitTab *overview() const { return viewOnPage<ArbeitszeitTab>(); }
    // Reads the provider's state, which can differ from the tab's own showsLoading flag.
    bool weekLoading() { return app->container().read(worktimePersonsProvider).isLoading(); }
};

TEST_F(PlanoTimeWeekTest, LastWeekShowsItsRowsOnOneLineAndHidesTheDeletedEntry) {
    openOverview("m.keller");
    const QDate yesterday = today().addDays(-1);
    QToolButton *previous = overview()->weekBar()->bar()->previousButton();
    QTest::mouseClick(previous, Qt::LeftButton);
    // The tab shows loading right after the click, before any answer arrives.
    EXPECT_TRUE(overview()->showsLoading());
    ASSERT_TRUE(waitUntil([&] { return !weekLoading() && overview()->showsRows(); }));
    // The today button is enabled now that another week is shown.
    EXPECT_TRUE(overview()->weekBar()->todayButton()->isEnabled());
    EXPECT_EQ(overview()->weekBar()->bar()->title(),
              planoWeekTitle(today().addDays(-7), true));
    // When today is a Monday, yesterday lies in last week, which is already shown. Otherwise, for
    // example when yesterday is a Tuesday and today a Wednesday of the same week, the test goes
    // back to today's week to see yesterday.
    if (planoWeekMonday(yesterday) == planoWeekMonday(today())) {
        QTest::mouseClick(overview()->weekBar()->todayButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !weekLoading() && !overview()->showsLoading(); }));
    }
    // Yesterday's entry that the server marked deleted comes as a row flagged deleted.
    const QList<ReportPerson> received = app->container().read(worktimePersonsProvider).value().reportPersons;
    // Counts, among the received rows, those flagged deleted and dated yesterday; exactly one is
    // expected.
    const auto deleted = std::count_if(received.begin(), received.end(), [&](const ReportPerson &row) {
        return row.isDeleted && row.dateValue() == yesterday;
    });
    EXPECT_EQ(deleted, 1);
    // The tab shows every received row except the deleted ones, and each shown title fits on one
    // line.
    EXPECT_EQ(overview()->rows().size(), received.size() - deleted);
    for (const ReportPerson &row : overview()->rows()) {
        EXPECT_FALSE(row.isDeleted);
        EXPECT_FALSE(worktimeRowTitle(row).contains(u'\n')) << worktimeRowTitle(row).toStdString();
    }
}

TEST_F(PlanoTimeWeekTest, BreaksReadAsTheServerSumsThem) {
    openOverview("m.keller");
    // Last week is opened, and at least one of its rows must show the text "Keine Pause".
    QTest::mouseClick(overview()->weekBar()->bar()->previousButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !weekLoading() && overview()->showsRows(); }));
    QStringList breaks;
    for (const ReportPerson &row : overview()->rows())
        breaks << worktimeRowBreak(row);
    EXPECT_TRUE(breaks.contains(QStringLiteral("Keine Pause"))) << breaks.join(u',').toStdString();
}

TEST_F(PlanoTimeWeekTest, AFailedReadShowsItsText) {
    // The week read is answered with HTTP 500 before the tab opens, so the first load already
    // fails.
    sim.faults().httpStatus("demo", "GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE", 500);
    openOverview("m.keller");
    ASSERT_TRUE(waitUntil([&] { return overview()->showsFailure(); }));
    EXPECT_EQ(overview()->messageText(), QStringLiteral("Arbeitszeit konnte nicht geladen werden."));
}

} // namespace
} // namespace app_testing
