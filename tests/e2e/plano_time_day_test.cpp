// The time-recording day against planocloud-sim: the running state in tab, card and bar, starting
// and stopping, the item checks, deleting, the server's refusals and failures.

#include "plano_time_fixture.h"

#include "features/planotime/plano_action_button.h"
#include "features/planotime/plano_time_wake.h"
#include "infrastructure/services/plano_time_service.h"
#include "platform/async/start_detached.h"
#include "support/run_task.h"
#include "ui_kit/lists/app_date_bar.h"

#include <QToolButton>

namespace app_testing {
namespace {

using testing_support::runTask;

// TEST_F names the suite after this class; all helpers used below come from PlanoTimeFixture.
class PlanoTimeDayTest : public PlanoTimeFixture {};

TEST_F(PlanoTimeDayTest, KellersRunningDayShowsInCardBarAndTab) {
    logInAtThree("m.keller");
    ASSERT_TRUE(waitUntil([&] { return homeCard() && !homeCard()->showsLoading(); }));
    const PlanoControlPanel *card = homeCard()->controls();
    // Attendance since 07:30 and maintenance since 08:00, as of 15:00.
    EXPECT_EQ(card->presenceRow()->value(), QStringLiteral("07:30 h"));
    EXPECT_TRUE(card->presenceRow()->isRunning());
    EXPECT_TRUE(card->workRow()->isRunning());
    EXPECT_TRUE(homeCard()->statusText().startsWith(QStringLiteral("Es läuft gerade: Anwesenheit, Auftrag")))
        << homeCard()->statusText().toStdString();
    ASSERT_NE(bar(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return bar()->isRunning(); }));
    // The bar shows the same status text as the home card.
    EXPECT_EQ(bar()->text(), homeCard()->statusText());

    ASSERT_TRUE(openSection(QStringLiteral("time_recording")));
    ASSERT_TRUE(waitUntil([&] { return dayTab() && dayTab()->showsDay(); }));
    const PlanoControlPanel *controls = dayTab()->controls();
    EXPECT_EQ(controls->presenceRow()->value(), QStringLiteral("07:30 h"));
    // Adding is allowed once the configuration download, which ends after home appeared, is in.
    EXPECT_TRUE(waitUntil([&] { return controls->workRow()->addButton()->isVisible(); }));
    // A running row shows stop and add but not start.
    for (const PlanoControlRow *row : {controls->presenceRow(), controls->workRow()}) {
        EXPECT_TRUE(row->stopButton()->isVisible());
        EXPECT_FALSE(row->startButton()->isVisible());
        EXPECT_TRUE(row->addButton()->isVisible());
    }
    EXPECT_EQ(controls->workRow()->stopButton()->accessibleName(), QStringLiteral("Auftragszeit stoppen"));
    EXPECT_NE(bar(), nullptr);
}

TEST_F(PlanoTimeDayTest, TheBarOpensItsSheetFromTheKeyboardAndEscapeClosesIt) {
    openTimeRecording("m.keller");
    // Focus starts on the tab bar, and Backtab must move it back to the bar.
    current<TabbedShellPage>()->tabStrip()->tabBar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), bar());
    QTest::keyClick(bar(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return bar()->sheet() != nullptr; }));
    const auto *card = bar()->sheet()->panel()->findChild<PlanoTimeWidget *>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->box()->title(), QStringLiteral("Aktuelle Leistungserfassung"));
    EXPECT_FALSE(card->showsStatus());
    // The sheet's panel is at most 600 pixels wide.
    EXPECT_LE(bar()->sheet()->panel()->width(), 600);
    // Escape is sent to whatever widget holds focus, so focus must first move into the sheet.
    ASSERT_TRUE(waitUntil([&] { return bar()->sheet()->isAncestorOf(QApplication::focusWidget()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The overlay hides at once and is deleted later.
    EXPECT_TRUE(waitUntil([&] { return !bar()->sheet() || !bar()->sheet()->isVisible(); }));
}

TEST_F(PlanoTimeDayTest, WagnerStartsAttendanceOnceAndStopsYesterdays) {
    openTimeRecording("s.wagner");
    PlanoControlRow *presence = dayTab()->controls()->presenceRow();
    ASSERT_TRUE(presence->startButton()->isVisible());
    // A double click: the check below allows only one running attendance entry for today, so the
    // second click must not start another.
    QTest::mouseClick(presence->startButton(), Qt::LeftButton);
    QTest::mouseClick(presence->startButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return presence->isRunning() && !dayLoading(); }));
    int runningToday = 0;
    for (const ReportPersonDetail &entry : entriesOf(dayTab()->attendance()))
        runningToday += entry.isRunning ? 1 : 0;
    EXPECT_EQ(runningToday, 1);

    // Yesterday's attendance is still running and can be stopped from that day's view.
    showDay(today().addDays(-1));
    ASSERT_TRUE(presence->isRunning());
    ASSERT_TRUE(presence->stopButton()->isVisible());
    EXPECT_FALSE(presence->startButton()->isVisible());
    QTest::mouseClick(presence->stopButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !presence->isRunning() && !dayLoading(); }));
}

TEST_F(PlanoTimeDayTest, APastDayOffersNeitherStartNorStopAndWithoutPermissionNoAdd) {
    // Turning allownew off removes the add buttons.
    sim.admin().setConfig("demo", "zrwkp.planotime.allownew", "0");
    openTimeRecording("m.keller");
    const QDate threeDaysBack = today().addDays(-3);
    const std::shared_ptr<PlanoTimeService> service = app->container().read(planoTimeServiceProvider);
    // Starts attendance directly through the service, three days back at 17:00, so that a past day
    // has a running entry.
    ASSERT_TRUE(runTask(service->recordingStartPresence({}, threeDaysBack, QStringLiteral("17:00:00"))));

    showDay(threeDaysBack);
    const PlanoControlPanel *controls = dayTab()->controls();
    // Although it is running, a past day offers no start, stop or add.
    EXPECT_TRUE(controls->presenceRow()->isRunning());
    for (const PlanoControlRow *row : {controls->presenceRow(), controls->workRow()}) {
        EXPECT_FALSE(row->startButton()->isVisible());
        EXPECT_FALSE(row->stopButton()->isVisible());
        EXPECT_FALSE(row->addButton()->isVisible());
    }
}

TEST_F(PlanoTimeDayTest, TheInfoRowRefusesEveryAction) {
    // Ahmet Yılmaz records job time without attendance: his attendance list holds the info row.
    openTimeRecording("a.yilmaz");
    std::optional<ReportPersonDetail> info;
    // Searches from yesterday back to four days ago, stopping at the first day that has an info
    // row.
    for (QDate day = today().addDays(-1); !info && day > today().addDays(-5); day = day.addDays(-1)) {
        showDay(day);
        for (const ReportPersonDetail &entry : entriesOf(dayTab()->attendance())) {
            if (entry.isWorkInfo())
                info = entry;
        }
    }
    ASSERT_TRUE(info.has_value());
    dayTab()->lists()->setCurrentIndex(1);
    PlanoEntryList *attendance = dayTab()->attendance();
    // Selects the info row in the grid; if there are several, the last one stays selected.
    for (int row = 0; row < attendance->rowCount(); ++row) {
        if (attendance->entryAt(row) && attendance->entryAt(row)->isWorkInfo())
            attendance->grid()->view()->setCurrentIndex(row);
    }
    // Delete, Return and confirm each meet the info row with their own refusal text.
    QTest::keyClick(attendance->grid()->view(), Qt::Key_Delete);
    EXPECT_TRUE(showsSnackbar(QStringLiteral("Diese Zeile enthält nur Infos und kann hier nicht entfernt werden.")));
    QTest::keyClick(attendance->grid()->view(), Qt::Key_Return);
    EXPECT_TRUE(showsSnackbar(QStringLiteral("Diese Info-Zeile kann nicht bearbeitet werden.")));
    runTask(dayTab()->confirmEntry(*info));
    EXPECT_TRUE(showsSnackbar(QStringLiteral("Info-Zeile kann nicht bestätigt werden.")));
}

TEST_F(PlanoTimeDayTest, ConfirmedAndRunningEntriesAreNotEditedAndDeleteAsksFirst) {
    openTimeRecording("m.keller");
    // The running entry is taken from the data of the selected day.
    const std::optional<ReportPersonDetail> running = PlanoTimeService::runningWork(
        app->container().read(planoForSelectedDateProvider).value());
    ASSERT_TRUE(running.has_value());
    runTask(dayTab()->editEntry(*running));
    EXPECT_TRUE(showsSnackbar(QStringLiteral("Erfassung läuft noch — erst stoppen.")));

    // Older weeks hold work confirmed by the customer.
    std::optional<ReportPersonDetail> confirmed;
    // Searches weekdays only, 11 to 24 days back; days 6 and 7 (Saturday and Sunday) are skipped.
    for (QDate day = today().addDays(-11); !confirmed && day > today().addDays(-25); day = day.addDays(-1)) {
        if (day.dayOfWeek() > 5)
            continue;
        showDay(day);
        for (const ReportPersonDetail &entry : entriesOf(dayTab()->jobServices())) {
            if (entry.isConfirmed())
                confirmed = entry;
        }
    }
    ASSERT_TRUE(confirmed.has_value());
    runTask(dayTab()->deleteEntry(*confirmed));
    EXPECT_TRUE(showsSnackbar(QStringLiteral("Bereits per Tätigkeitsnachweis bestätigt — nicht entfernbar.")));

    showDay(today().addDays(-1));
    const QList<ReportPersonDetail> before = entriesOf(dayTab()->jobServices());
    const ReportPersonDetail victim = before.constLast();
    // Started detached because the delete waits on its confirmation dialog, which the test then
    // answers.
    startDetached(dayTab()->deleteEntry(victim), QStringLiteral("test"));
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Nein")));
    // After "Nein", a short wait must leave the number of entries unchanged.
    QTest::qWait(100);
    EXPECT_EQ(entriesOf(dayTab()->jobServices()).size(), before.size());

    startDetached(dayTab()->deleteEntry(victim), QStringLiteral("test"));
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Ja")));
    // After "Ja", there is exactly one entry fewer, and no remaining entry carries the deleted
    // guid.
    ASSERT_TRUE(waitUntil([&] { return entriesOf(dayTab()->jobServices()).size() == before.size() - 1; }));
    for (const ReportPersonDetail &entry : entriesOf(dayTab()->jobServices()))
        EXPECT_NE(entry.guid, victim.guid);
}

TEST_F(PlanoTimeDayTest, AClosedMonthRefusesTheDeleteAndKeepsTheEntry) {
    openTimeRecording("m.keller");
    // The 10th of the month two months back, moved forward past a weekend; a Saturday the 10th
    // becomes Monday the 12th.
    QDate closedDay(today().addMonths(-2).year(), today().addMonths(-2).month(), 10);
    while (closedDay.dayOfWeek() > 5)
        closedDay = closedDay.addDays(1);
    showDay(closedDay);
    const QList<ReportPersonDetail> entries = entriesOf(dayTab()->jobServices());
    ASSERT_FALSE(entries.isEmpty());
    startDetached(dayTab()->deleteEntry(entries.constFirst()), QStringLiteral("test"));
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Ja")));
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Dieser Monat ist bereits abgerechnet. Zeiten können nicht mehr "
                                                "erfasst, geändert oder gelöscht werden."));
    ASSERT_TRUE(waitUntil([&] { return !dayLoading(); }));
    // The refused delete keeps the entry after the reload.
    EXPECT_EQ(entriesOf(dayTab()->jobServices()).size(), entries.size());
}

TEST_F(PlanoTimeDayTest, YesterdayGroupsByEmployeeOwnFirstAndHidesTheDeletedEntry) {
    openTimeRecording("m.keller");
    const QDate yesterday = today().addDays(-1);
    showDay(yesterday);
    // Yesterday Markus Keller recorded an hour for Ahmet Yılmaz; an hour of his own joins it.
    const ReportPersonsDetailList list = app->container().read(planoForSelectedDateProvider).value();
    std::optional<ReportPersonDetail> colleagues;
    for (const ReportPersonDetail &entry : list.details) {
        // Keeps the last job entry of another employee, which is the one recorded for the
        // colleague.
        if (entry.staffId != list.userId && !entry.isPresence)
            colleagues = entry;
    }
    ASSERT_TRUE(colleagues.has_value());
    ReportPersonDetail own = *colleagues;
    // Clearing the guid and setting the own staff id makes the copy a new one-hour entry for the
    // user.
    own.guid.clear();
    own.staffId = list.userId;
    own.employeeBegin = QStringLiteral("09:00:00");
    own.employeeEnd = QStringLiteral("10:00:00");
    own.description = QStringLiteral("Eigene Stunde");
    runTask(app->container().read(planoTimeServiceProvider)->setReportPersonDetail(own));
    // Invalidating the data makes the day reload with the new entry.
    invalidatePlanoTimeData(app->container());
    ASSERT_TRUE(waitUntil([&] { return !dayLoading(); }));
    const QStringList headings = dayTab()->jobServices()->groupHeadings();
    ASSERT_EQ(headings.size(), 2) << headings.join(u'|').toStdString();
    // Two groups, with the user's own group first.
    EXPECT_EQ(headings.first(), QStringLiteral("Ich (Markus Keller)"));
    for (const ReportPersonDetail &entry : entriesOf(dayTab()->jobServices()))
        EXPECT_NE(entry.description, QStringLiteral("Doppelt erfasst"));
    // Attendance of one employee only: no heading.
    EXPECT_TRUE(dayTab()->attendance()->groupHeadings().isEmpty());
}

TEST_F(PlanoTimeDayTest, WithoutAttendanceCarrierTheStartSaysSo) {
    openTimeRecording("s.wagner");
    // The job list is answered with status 200 and an empty text, so no attendance carrier can be
    // found.
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBLIST", "200", "");
    QTest::mouseClick(dayTab()->controls()->presenceRow()->startButton(), Qt::LeftButton);
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Es ist kein Anwesenheits-Kostenträger verfügbar."));
    ASSERT_TRUE(waitUntil([&] { return !dayLoading(); }));
    EXPECT_FALSE(dayTab()->controls()->presenceRow()->isRunning());
}

TEST_F(PlanoTimeDayTest, AFailedReadShowsItsTextInTabCardAndBar) {
    // Armed before login, so the home card's first read of the day already fails.
    sim.faults().httpStatus("demo", dayRequest, 500);
    logInAtThree("m.keller");
    ASSERT_TRUE(waitUntil([&] { return homeCard() && homeCard()->showsFailure(); }));
    EXPECT_EQ(homeCard()->failureText(), QStringLiteral("Status konnte nicht geladen werden."));
    EXPECT_EQ(bar()->text(), QStringLiteral("Status konnte nicht geladen werden."));
    EXPECT_FALSE(bar()->isRunning());
    ASSERT_TRUE(openSection(QStringLiteral("time_recording")));
    ASSERT_TRUE(waitUntil([&] { return dayTab() && dayTab()->showsFailure(); }));
    EXPECT_EQ(dayTab()->failureText(), QStringLiteral("Erfassung konnte nicht geladen werden."));

    // Once reading works again, a failing change says so and the day reloads.
    sim.faults().clear();
    // Reads succeed again, but each save now answers with HTTP 500.
    sim.faults().httpStatus("demo", saveRequest, 500);
    showDay(today().addDays(-1));
    const QList<ReportPersonDetail> before = entriesOf(dayTab()->jobServices());
    ASSERT_FALSE(before.isEmpty());
    startDetached(dayTab()->deleteEntry(before.constLast()), QStringLiteral("test"));
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Ja")));
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Aktion fehlgeschlagen."));
    ASSERT_TRUE(waitUntil([&] { return !dayLoading(); }));
    // After the failed delete the day reloads, still holding every entry.
    EXPECT_EQ(entriesOf(dayTab()->jobServices()).size(), before.size());
}

TEST_F(PlanoTimeDayTest, AnotherDayKeepsTheShownDayUntilItArrives) {
    openTimeRecording("m.keller");
    const QList<ReportPersonDetail> shown = entriesOf(dayTab()->jobServices());
    // Delays only the next day read, by 800 ms.
    sim.faults().delay("demo", dayRequest, std::chrono::milliseconds(800), 1);
    QTest::mouseClick(dayTab()->dayBar()->bar()->previousButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dayLoading(); }));
    // While that read is pending, the previously shown day stays visible with its entries.
    EXPECT_TRUE(dayTab()->showsDay());
    EXPECT_EQ(entriesOf(dayTab()->jobServices()).size(), shown.size());
    ASSERT_TRUE(waitUntil([&] { return !dayLoading(); }));
    // Once the read arrives, yesterday is the selected date.
    EXPECT_EQ(app->container().read(planoSelectedDateProvider), today().addDays(-1));
}

TEST_F(PlanoTimeDayTest, AnExpiredSessionLogsInAgainSilently) {
    openTimeRecording("m.keller", true);
    sim.faults().expireTokens("demo");
    // Cleared so that the LOGIN count below counts only the silent re-login.
    sim.clearReceivedRequests();
    invalidatePlanoTimeData(app->container());
    ASSERT_TRUE(waitUntil([&] { return !dayLoading(); }));
    EXPECT_TRUE(dayTab()->showsDay());
    EXPECT_EQ(sim.requestCount("LOGIN"), 1);
    // The user stays on the time-recording page and never sees the login form.
    EXPECT_EQ(location(), QStringLiteral("/zeiterfassung"));
}

TEST_F(PlanoTimeDayTest, RunningTimesMoveEachMinuteAndANewDateReloads) {
    logInAtThree("m.keller");
    ASSERT_TRUE(waitUntil([&] { return homeCard() && !homeCard()->showsLoading(); }));
    ASSERT_TRUE(openSection(QStringLiteral("time_recording")));
    ASSERT_TRUE(waitUntil([&] { return dayTab() && dayTab()->showsDay(); }));
    sim.clearReceivedRequests();
    // At 15:01 a minute tick advances the running attendance to 7 h 31 min without sending a day
    // read.
    fixClock(QDateTime(today(), QTime(15, 1)));
    tickMinute();
    EXPECT_EQ(dayTab()->controls()->presenceRow()->value(), QStringLiteral("07:31 h"));
    EXPECT_EQ(sim.requestCount(dayRequest), 0);

    // A clock past midnight makes checkDate select the new day and load it from the server.
    fixClock(QDateTime(today().addDays(1), QTime(0, 1)));
    app->container().read(planoTimeWakeProvider)->checkDate();
    EXPECT_EQ(app->container().read(planoSelectedDateProvider), today().addDays(1));
    EXPECT_TRUE(waitUntil([&] { return sim.requestCount(dayRequest) > 0 && !dayLoading(); }));
}

} // namespace
} // namespace app_testing
