/*
 * End-to-end tests of the service jobs tab, run against the simulated server through
 * ServiceFixture helpers such as openJobs, showDay, listSettled and rowOf. They cover how the date
 * bar steps between days and when its today button is enabled. They check that the two sub-tabs
 * split the job list and that the search filters only after Return. They show that each failure of
 * the job-list request replaces the grid with one message while the date bar stays usable. Opening
 * a report asks for a shift only when the tenant's configuration uses shifts. Most tests wait for
 * listSettled first, since the list loads asynchronously.
 */
#include "service_fixture.h"

#include "ui_kit/lists/app_date_bar.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/components/app_text.h"

#include <QLineEdit>
#include <QTabBar>

namespace {

using app_testing::ServiceFixture;

// Returns the text of the tab's current body when that body is an AppMessage, and an empty string
// when it is anything else, such as the grid. Tests can therefore compare the shown message
// without first checking which body is up.
QString serviceJobsMessage(const ServiceJobsTab *tab) {
    const auto *message = qobject_cast<const AppMessage *>(tab->currentBody());
    return message ? message->text() : QString();
}

TEST_F(ServiceFixture, TheDayStepsAcrossMonthAndYearEndsAndTodayIsOffOnlyOnToday) {
    // The clock is pinned to 31.12.2024 so that steps can cross a year end and the today button's
    // state is predictable: it should be disabled only while the bar shows that day.
    fixClock(QDateTime(QDate(2024, 12, 31), QTime(9, 0)));
    ServiceJobsTab *tab = openJobs();
    ASSERT_NE(tab, nullptr);
    struct Step {
        QDate from;
        QToolButton *button;
        const char *shown;
    };
    // Each step starts from a fixed day and presses one arrow. The cases cover the year end
    // forward and back, the leap day (1 March 2024 back gives 29.02.2024), a non-leap February (1
    // March 2023 back gives 28.02.2023) and a month end forward.
    const QList<Step> steps{{QDate(2024, 12, 31), tab->dateBar()->nextButton(), "01.01.2025"},
                            {QDate(2025, 1, 1), tab->dateBar()->previousButton(), "31.12.2024"},
                            {QDate(2024, 3, 1), tab->dateBar()->previousButton(), "29.02.2024"},
                            {QDate(2023, 3, 1), tab->dateBar()->previousButton(), "28.02.2023"},
                            {QDate(2024, 1, 31), tab->dateBar()->nextButton(), "01.02.2024"}};
    for (const Step &step : steps) {
        showDay(tab, step.from);
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(tab->dateBar()->title(), QString::fromLatin1(step.shown)) << step.shown;
        // Only the second step lands on the pinned day 31.12.2024, so it is the one step where the
        // today button is expected off.
        EXPECT_EQ(tab->todayButton()->isEnabled(), step.shown != QStringLiteral("31.12.2024")) << step.shown;
    }
    // The last step left the bar on 01.02.2024, so pressing today must jump back to the pinned day
    // and disable itself.
    QTest::mouseClick(tab->todayButton(), Qt::LeftButton);
    EXPECT_EQ(tab->dateBar()->title(), QStringLiteral("31.12.2024"));
    EXPECT_FALSE(tab->todayButton()->isEnabled());
}

TEST_F(ServiceFixture, SubTabsSplitTheJobsAndTheSearchAppliesOnlyWhenSubmitted) {
    ServiceJobsTab *tab = openJobs();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listSettled(tab); }));
    const auto titles = [&] {
        QStringList shown;
        for (const Job &job : tab->shownJobs())
            shown << job.jobTitle;
        return shown;
    };
    EXPECT_TRUE(titles().contains(QString::fromUtf8(app_testing::compressorJob))) << titles().join(", ").toStdString();
    // Every job on the first sub-tab must carry scheduled "1". The titles saved next are the
    // baseline for all later comparisons.
    for (const Job &job : tab->shownJobs())
        EXPECT_EQ(job.scheduled, QStringLiteral("1"));
    const QStringList scheduled = titles();

    // The second sub-tab must show a non-empty list that shares no title with the first, so the
    // tabs split the jobs rather than repeat them.
    tab->subTabs()->setCurrentIndex(1);
    EXPECT_FALSE(titles().isEmpty());
    for (const QString &title : titles())
        EXPECT_FALSE(scheduled.contains(title)) << title.toStdString();

    tab->subTabs()->setCurrentIndex(0);
    // The text is typed with surrounding blanks and in capitals. After Return it must still narrow
    // the list to the compressor job alone.
    QTest::keyClicks(tab->searchRow()->lineEdit(), QStringLiteral("  KLÄRWERK "));
    EXPECT_EQ(titles(), scheduled) << "typing alone does not filter";
    QTest::keyClick(tab->searchRow()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(titles(), QStringList{QString::fromUtf8(app_testing::compressorJob)});

    // Switching sub-tabs keeps the submitted search. The unscheduled tab, filtered by the same
    // text, therefore shows the empty-list message.
    tab->subTabs()->setCurrentIndex(1);
    EXPECT_EQ(serviceJobsMessage(tab), QStringLiteral("Es sind keine Aufträge vorhanden")) << "the search stays";

    tab->subTabs()->setCurrentIndex(0);
    // Clearing restores the full baseline list at once, with no further Return needed.
    QTest::mouseClick(tab->searchRow()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(tab->searchRow()->text().isEmpty());
    EXPECT_EQ(titles(), scheduled);
}

TEST_F(ServiceFixture, AFailedListShowsItsTextKeepsTheDateBarAndF5Retries) {
    // The stall limit is lowered to one second so that the 2500 ms delay below counts as a stalled
    // transfer and the test does not wait out the whole delay.
    transferStallLimit = std::chrono::seconds(1);
    ServiceJobsTab *tab = openJobs();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listSettled(tab); }));
    const QStringList faults{"refusal", "http", "malformed", "stall"};
    // Each fault is armed for a single request (the trailing 1), and reload sends exactly that
    // request. All four kinds must end in the same message while the next-day button stays
    // enabled.
    for (const QString &fault : faults) {
        if (fault == QLatin1String("refusal"))
            sim.faults().failRequest("demo", "GET_ZRWKP_JOBLIST", "500", "Datenbank nicht erreichbar", 1);
        else if (fault == QLatin1String("http"))
            sim.faults().httpStatus("demo", "GET_ZRWKP_JOBLIST", 500, 1);
        else if (fault == QLatin1String("malformed"))
            sim.faults().malformedXml("demo", "GET_ZRWKP_JOBLIST", 1);
        else
            sim.faults().delay("demo", "GET_ZRWKP_JOBLIST", std::chrono::milliseconds(2500), 1);
        tab->reload();
        ASSERT_TRUE(waitUntil([&] { return listSettled(tab); }));
        EXPECT_EQ(serviceJobsMessage(tab), QStringLiteral("Aufträge konnten nicht geladen werden.")) << fault.toStdString();
        EXPECT_TRUE(tab->dateBar()->nextButton()->isEnabled());
    }
    // No fault is armed after the loop, so F5 reloads successfully and the grid replaces the
    // message.
    QTest::keyClick(tab, Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return listSettled(tab); }));
    EXPECT_EQ(tab->currentBody(), tab->grid());
}

TEST_F(ServiceFixture, TheShiftDialogAsksWhenTheTenantWorksInShiftsAndDismissingOpensNothing) {
    ServiceJobsTab *tab = openJobs();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listSettled(tab); }));
    // rowOf gives a negative index when the title is not listed, which the next assertion catches.
    const int row = rowOf(tab, QString::fromUtf8(app_testing::compressorJob));
    ASSERT_GE(row, 0);
    // Cell 3 of the row holds the button that opens the report. With shifts in use for this
    // tenant, the button first brings up an overlay listing the three shifts.
    QTest::mouseClick(qobject_cast<QToolButton *>(tab->grid()->rowWidget(row)->cellWidget(3)), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return overlay() != nullptr; }));
    QStringList shifts;
    for (const QPushButton *button : overlay()->findChildren<QPushButton *>())
        shifts << button->text();
    EXPECT_EQ(shifts, (QStringList{"Frühschicht", "Spätschicht", "Nachtschicht"}));
    // Escape dismisses the overlay. The short wait gives any navigation that was started anyway
    // time to show, before the check that no report page opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return overlay() == nullptr; }));
    QTest::qWait(100);
    EXPECT_EQ(current<ServiceReportPage>(), nullptr);

    // openReport picks the shift by its button text, and the heading must end with the chosen
    // shift's name.
    ServiceReportPage *page = openReport(tab, QString::fromUtf8(app_testing::compressorJob), QStringLiteral("Spätschicht"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->heading()->text().endsWith(QStringLiteral(" – Spätschicht"))) << page->heading()->text().toStdString();
}

TEST_F(ServiceFixture, WithoutShiftsEnterOnARowOpensTheEarlyShiftReport) {
    // With useshifts set to "0", Enter on a row skips the shift question and opens the report for
    // the early shift directly.
    sim.admin().setConfig("demo", "zrwkp.planotime.useshifts", "0");
    ServiceJobsTab *tab = openJobs();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listSettled(tab); }));
    const int row = rowOf(tab, QString::fromUtf8(app_testing::compressorJob));
    ASSERT_GE(row, 0);
    // The view needs keyboard focus and a current row for the Return key to act on that row.
    tab->grid()->view()->setFocus();
    tab->grid()->view()->setCurrentIndex(row);
    QTest::keyClick(tab->grid()->view(), Qt::Key_Return);
    ServiceReportPage *page = waitForPage<ServiceReportPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(page->heading()->text().endsWith(QStringLiteral(" – Frühschicht")));
}

} // namespace
