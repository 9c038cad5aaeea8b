// The entry editor against planocloud-sim: starting and stopping job time, editing and adding
// entries, the save checks, the server's refusals and leaving without saving.

#include "plano_time_editor_fixture.h"

#include <QCheckBox>

namespace app_testing {
namespace {

using testing_support::runTask;

// End-to-end tests of the entry editor against planocloud-sim, each logging in as a demo user and
// driving the editor from the day tab's buttons. Each test then checks what the editor shows, the
// fields of the last save request that the simulator received, and the day as the server now holds
// it. Simulator faults are armed for a single request at a time to cover refusals, failed loads
// and slow saves. startJobTime is shared by two tests that differ only in the presence
// cost-carrier setting.
class PlanoTimeEditorTest : public PlanoEditorFixture {
protected:
    // Ahmet Yılmaz starts job time at 15:07:41 and the server then holds his running entries.
    void startJobTime(bool carrier) {
        // Whether starting job time also starts attendance depends on this per-user setting.
        sim.admin().setPresenceCostCarrierEnabled("demo", "a.yilmaz", carrier);
        openTimeRecording("a.yilmaz");
        // The user must have nothing running today, so every running entry found afterwards was
        // created by this start.
        ASSERT_EQ(runningOn(today()), std::pair(0, 0));
        ASSERT_TRUE(press(dayTab()->controls()->workRow()->startButton()));
        EXPECT_EQ(editor()->title(), QStringLiteral("Auftrags-Leistungserfassung starten"));
        // In start mode the begin time comes from the clock, and the editor shows no begin, end or
        // employee field.
        EXPECT_FALSE(editor()->beginField()->isVisibleTo(editor()));
        EXPECT_FALSE(editor()->endField()->isVisibleTo(editor()));
        EXPECT_FALSE(editor()->employeeField()->isVisibleTo(editor()));
        ASSERT_TRUE(pickJob(QStringLiteral("A-")));
        // Fixed right before OK so that the start time is known: 15:07:41 must be sent as
        // 15:07:00, with the seconds dropped.
        fixClock(QDateTime(today(), QTime(15, 7, 41)));
        pressOk();
        ASSERT_TRUE(editorGone());
        EXPECT_EQ(saved("employee_begin"), "15:07:00");

        const ReportPersonsDetailList day = serverDay(today());
        std::optional<ReportPersonDetail> work;
        std::optional<ReportPersonDetail> presence;
        // The last running entry of each kind wins, and entries of other staff are skipped.
        for (const ReportPersonDetail &entry : day.details) {
            if (entry.isRunning && entry.staffId == day.userId)
                (entry.isPresence ? presence : work) = entry;
        }
        ASSERT_TRUE(work.has_value());
        EXPECT_EQ(planoEditorTimeOf(work->employeeBegin, today()), QTime(15, 7));
        EXPECT_TRUE(work->employeeEnd.isEmpty());
        // Attendance exists only with the carrier setting, and then it starts at the same minute
        // as the job time.
        EXPECT_EQ(presence.has_value(), carrier);
        if (presence) {
            EXPECT_EQ(planoEditorTimeOf(presence->employeeBegin, today()), QTime(15, 7));
        }
    }
};

TEST_F(PlanoTimeEditorTest, StartingJobTimeWithTheCarrierSettingStartsAttendanceAtTheSameMinute) {
    startJobTime(true);
}

TEST_F(PlanoTimeEditorTest, StartingJobTimeWithoutTheCarrierSettingStartsNoAttendance) {
    startJobTime(false);
}

// logInAtThree fixed the clock at 15:00, so the stop writes 15:00:00 even though the end field was
// moved to 18:30. Afterwards attendance is still running and job time is not: (1, 0).
TEST_F(PlanoTimeEditorTest, StoppingWritesNowAsTheEndWhateverTheEndFieldShows) {
    openTimeRecording("m.keller");
    ASSERT_TRUE(press(dayTab()->controls()->workRow()->stopButton()));
    EXPECT_EQ(editor()->title(), QStringLiteral("Auftrags-Leistungserfassung stoppen"));
    EXPECT_FALSE(editor()->jobField()->isEnabled());
    EXPECT_EQ(editor()->beginField()->time(), QTime(8, 0));
    editor()->endField()->setTime(QTime(18, 30));
    pressOk();
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(saved("employee_begin"), "08:00:00");
    EXPECT_EQ(saved("employee_end"), "15:00:00");
    EXPECT_EQ(runningOn(today()), std::pair(1, 0));
}

// The first round is cancelled with "Ja" and must leave both entries running. The wait gives any
// stray request time to arrive before counting. Only the second round, which saves, stops both.
TEST_F(PlanoTimeEditorTest, StoppingAttendanceStopsRunningJobTimeOnlyWhenTheEditorSaves) {
    openTimeRecording("m.keller");
    ASSERT_EQ(runningOn(today()), std::pair(1, 1));

    QTest::mouseClick(dayTab()->controls()->presenceRow()->stopButton(), Qt::LeftButton);
    ASSERT_TRUE(pressDialogButton(QStringLiteral("OK")));
    ASSERT_TRUE(editorReady());
    QTest::mouseClick(editor()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Ja")));
    ASSERT_TRUE(editorGone());
    QTest::qWait(200);
    EXPECT_EQ(runningOn(today()), std::pair(1, 1));

    QTest::mouseClick(dayTab()->controls()->presenceRow()->stopButton(), Qt::LeftButton);
    ASSERT_TRUE(pressDialogButton(QStringLiteral("OK")));
    ASSERT_TRUE(editorReady());
    pressOk();
    ASSERT_TRUE(editorGone());
    ASSERT_TRUE(waitUntil([&] { return !dayTab()->controls()->presenceRow()->isRunning(); }));
    EXPECT_EQ(runningOn(today()), std::pair(0, 0));
}

TEST_F(PlanoTimeEditorTest, WithoutTimeEditingAnEditShowsReadOnlyTimesAndAnInsertEditableOnes) {
    // This switches time editing off, which locks the times of an edit but not those of a new
    // entry.
    sim.admin().setConfig("demo", "zrwkp.planotime.allowedittime", "0");
    openTimeRecording("m.keller");
    ASSERT_TRUE(configHolds("zr.zrwkp.planotime.allowedittime", "0"));
    const auto earlier = earlierEntry([](const ReportPersonDetail &e) { return e.detailType.hasDateTime(); });
    ASSERT_TRUE(earlier.has_value());
    ASSERT_TRUE(editOn(earlier->first, earlier->second));
    EXPECT_EQ(editor()->title(), QStringLiteral("Auftrags-Leistungserfassung bearbeiten"));
    EXPECT_FALSE(editor()->beginField()->isEnabled());
    EXPECT_FALSE(editor()->endField()->isEnabled());
    EXPECT_TRUE(editor()->timeNote()->isVisibleTo(editor()));
    EXPECT_EQ(editor()->timeNote()->text(), QStringLiteral("Zeiten können nachträglich nicht geändert werden."));
    QTest::keyClick(editor(), Qt::Key_Escape);
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Ja")));
    ASSERT_TRUE(editorGone());

    ASSERT_TRUE(press(dayTab()->controls()->workRow()->addButton()));
    EXPECT_TRUE(editor()->beginField()->isEnabled());
    EXPECT_FALSE(editor()->timeNote()->isVisibleTo(editor()));
}

// Adding opens with no job picked, so types are first asked for with job id 0. The count taken at
// that point is the baseline for "nothing sent".
TEST_F(PlanoTimeEditorTest, SaveChecksComeInOrderAndSendNothingUntilTheyPass) {
    openTimeRecording("m.keller");
    ASSERT_TRUE(press(dayTab()->controls()->workRow()->addButton()));
    EXPECT_EQ(editor()->title(), QStringLiteral("Auftrags-Leistungserfassung"));
    EXPECT_EQ(sim.lastRequest(typesRequest)->text("jobid"), "0");
    const int saves = sim.requestCount(saveRequest);

    ASSERT_TRUE(pickJob(QStringLiteral("INT")));
    // The internal job offers exactly two types and preselects "Arbeitszeit".
    ASSERT_EQ(editor()->types().size(), 2);
    EXPECT_EQ(sim.lastRequest(typesRequest)->text("jobid"), std::to_string(editor()->selectedJob()->id));
    EXPECT_EQ(editor()->typeField()->currentText(), QStringLiteral("Arbeitszeit"));
    // The internal job: every activity, nobody else to book for.
    EXPECT_EQ(itemsOf(editor()->activityField()).size(), 3);
    EXPECT_FALSE(editor()->employeeField()->isVisibleTo(editor()));

    // An end of 08:00 before a begin of 17:00 must be caught in the app: the snackbar shows, no
    // save request goes out, and the input is kept.
    editor()->beginField()->setTime(QTime(17, 0));
    editor()->endField()->setTime(QTime(8, 0));
    pressOk();
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Die Endzeit muss nach der Startzeit liegen."));
    EXPECT_EQ(sim.requestCount(saveRequest), saves);
    EXPECT_EQ(editor()->beginField()->time(), QTime(17, 0));

    // An end equal to the begin passes the check, and Ctrl+Return in the remarks saves just as OK
    // does.
    editor()->endField()->setTime(QTime(17, 0));
    editor()->remarksField()->editor()->insertPlainText(QStringLiteral("Werkstatt aufgeräumt"));
    QTest::keyClick(editor()->remarksField()->editor(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(sim.requestCount(saveRequest), saves + 1);
    EXPECT_EQ(saved("employee_end"), "17:00:00");
    EXPECT_EQ(saved("description"), "Werkstatt aufgeräumt");
}

TEST_F(PlanoTimeEditorTest, AValueTypedWithACommaIsSavedWithAPointAndAttendanceNeedsNoActivity) {
    openTimeRecording("m.keller");
    ASSERT_TRUE(press(dayTab()->controls()->workRow()->addButton()));
    ASSERT_TRUE(pick(editor()->typeField(), QStringLiteral("Rufbereitschaft")));
    ASSERT_TRUE(editor()->valueField()->isVisibleTo(editor()));
    EXPECT_FALSE(editor()->beginField()->isVisibleTo(editor()));
    // A typed value "2,5" must go out as "2.5". Return in the value field saves.
    QTest::keyClicks(editor()->valueField(), QStringLiteral("2,5"));
    QTest::keyClick(editor()->valueField(), Qt::Key_Return);
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(saved("employee_value"), "2.5");
    EXPECT_EQ(saved("detailtype"), "work_standby");

    // An attendance entry has no activity and no shift, so it is sent with an empty person group.
    ASSERT_TRUE(press(dayTab()->controls()->presenceRow()->addButton()));
    EXPECT_EQ(editor()->title(), QStringLiteral("Anwesenheitserfassung"));
    EXPECT_EQ(editor()->jobField()->label(), QStringLiteral("Anwesenheit"));
    EXPECT_FALSE(editor()->shiftField()->isVisibleTo(editor()));
    editor()->beginField()->setTime(QTime(6, 0));
    editor()->endField()->setTime(QTime(7, 0));
    pressOk();
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(saved("persongroupguid"), "");
    EXPECT_EQ(saved("employee_begin"), "06:00:00");
}

// Looks for yesterday's entry booked for another staff member that carries a part; if several
// match, the last one is used. Saving the edit unchanged must send back the entry's guid, staff,
// person group and part, and must update the entry rather than add one, so the day's count stays
// the same.
TEST_F(PlanoTimeEditorTest, AnEditKeepsTheEntrysActivityEmployeeAndPart) {
    // Markus Keller recorded an hour of rework with a part for Ahmet Yılmaz yesterday.
    openTimeRecording("m.keller");
    const QDate yesterday = today().addDays(-1);
    std::optional<ReportPersonDetail> forColleague;
    const ReportPersonsDetailList day = serverDay(yesterday);
    for (const ReportPersonDetail &entry : day.details) {
        if (entry.staffId != day.userId && !entry.partGuid.isEmpty())
            forColleague = entry;
    }
    ASSERT_TRUE(forColleague.has_value());
    ASSERT_TRUE(editOn(yesterday, *forColleague));
    // The activity text begins with the person group's name, so only its first word is compared.
    EXPECT_EQ(editor()->activityField()->currentText().section(QLatin1Char(' '), 0, 0), forColleague->personGroupName);
    EXPECT_FALSE(editor()->partField()->isVisibleTo(editor())) << "lists for time recording carry no parts";
    const int entries = int(serverDay(yesterday).details.size());
    pressOk();
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(saved("guid"), forColleague->guid.toStdString());
    EXPECT_EQ(saved("staffid"), std::to_string(forColleague->staffId));
    EXPECT_EQ(saved("persongroupguid"), forColleague->personGroupGuid.toStdString());
    EXPECT_EQ(saved("partguid"), forColleague->partGuid.toStdString());
    EXPECT_EQ(serverDay(yesterday).details.size(), entries);
}

// Each fault is armed for one save only, so every pass fails once with its own message. After each
// failure the checkbox, the reason and the OK button must still be there. The last OK then reaches
// the server and updates the entry without adding one.
TEST_F(PlanoTimeEditorTest, RefusedAndFailedSavesKeepTheInputAndARetrySavesOnce) {
    openTimeRecording("m.keller");
    const auto earlier = earlierEntry([](const ReportPersonDetail &e) { return e.detailType.hasDateTime(); });
    ASSERT_TRUE(earlier.has_value());
    ASSERT_TRUE(editOn(earlier->first, earlier->second));
    const int entries = int(serverDay(earlier->first).details.size());
    editor()->outOfOrderBox()->setChecked(true);
    ASSERT_TRUE(editor()->reasonField()->isVisibleTo(editor()));
    QTest::keyClicks(editor()->reasonField()->editor(), QStringLiteral("Lager defekt"));

    struct Failure {
        const char *name;
        std::function<void()> arm;
        QString message;
    };
    const Failure failures[] = {
        {"closed month", [&] { sim.faults().failRequest("demo", saveRequest, "423", "abgerechnet", 1); },
         QStringLiteral("Dieser Monat ist bereits abgerechnet. Zeiten können nicht mehr erfasst, geändert oder "
                        "gelöscht werden.")},
        {"HTTP 500", [&] { sim.faults().httpStatus("demo", saveRequest, 500, 1); },
         QStringLiteral("Fehler beim Übertragen der Leistungsdaten.")},
        {"malformed answer", [&] { sim.faults().malformedXml("demo", saveRequest, 1); },
         QStringLiteral("Fehler beim Übertragen der Leistungsdaten.")},
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(failure.name);
        failure.arm();
        pressOk();
        EXPECT_TRUE(showsSnackbar(failure.message));
        ASSERT_TRUE(waitUntil([&] { return editor() && !editor()->isSaving(); }));
        EXPECT_TRUE(editor()->outOfOrderBox()->isChecked());
        EXPECT_EQ(editor()->reasonField()->text(), QStringLiteral("Lager defekt"));
        EXPECT_TRUE(editor()->okButton()->isEnabled());
    }
    pressOk();
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(saved("is_outoforder_cause"), "Lager defekt");
    EXPECT_EQ(serverDay(earlier->first).details.size(), entries);
}

// "Nein" keeps the editor open. The save is then held back for 1.5 s, and while it runs neither
// Cancel nor Escape may open a dialog. The delayed save still closes the editor, with exactly one
// request sent.
TEST_F(PlanoTimeEditorTest, LeavingAsksFirstAndWhileSavingStaysPut) {
    openTimeRecording("m.keller");
    ASSERT_TRUE(press(dayTab()->controls()->workRow()->addButton()));
    const int saves = sim.requestCount(saveRequest);
    QTest::mouseClick(editor()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Nein")));
    QTest::qWait(100);
    ASSERT_NE(editor(), nullptr);

    sim.faults().delay("demo", saveRequest, std::chrono::milliseconds(1500), 1);
    pressOk();
    ASSERT_TRUE(waitUntil([&] { return editor()->isSaving(); }));
    QTest::mouseClick(editor()->cancelButton(), Qt::LeftButton);
    QTest::keyClick(editor(), Qt::Key_Escape);
    QTest::qWait(100);
    EXPECT_EQ(openDialogs(), 0);
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(sim.requestCount(saveRequest), saves + 1);

    // Discarding an untouched new entry with "Ja" sends nothing more.
    ASSERT_TRUE(press(dayTab()->controls()->workRow()->addButton()));
    QTest::keyClick(editor(), Qt::Key_Escape);
    ASSERT_TRUE(pressDialogButton(QStringLiteral("Ja")));
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(sim.requestCount(saveRequest), saves + 1);
}

TEST_F(PlanoTimeEditorTest, WithoutJobsOrWhenLoadingFailsTheEditorSaysSo) {
    openTimeRecording("m.keller");
    // Only the next job list request fails, so the editor opened here shows its load error and
    // hides the bottom bar; Escape still closes it.
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBLIST", "500", "kaputt", 1);
    QAbstractButton *add = dayTab()->controls()->workRow()->addButton();
    ASSERT_TRUE(waitUntil([&] { return add->isVisible(); }));
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return editor() && !editor()->isLoading(); }));
    EXPECT_EQ(editor()->loadErrorText(), QStringLiteral("Editor konnte nicht geladen werden."));
    EXPECT_FALSE(editor()->bottomBar()->isVisibleTo(editor()));
    QTest::keyClick(editor(), Qt::Key_Escape);
    ASSERT_TRUE(editorGone());
}

// Job time is saved and running, but the following day request fails once. The editor closes with
// the generic message, and the day shows job time running without attendance: (0, 1).
TEST_F(PlanoTimeEditorTest, AFailedAttendanceStartAfterTheSavedJobTimeClosesWithItsMessage) {
    sim.admin().setPresenceCostCarrierEnabled("demo", "a.yilmaz", true);
    openTimeRecording("a.yilmaz");
    ASSERT_TRUE(press(dayTab()->controls()->workRow()->startButton()));
    ASSERT_TRUE(pickJob(QStringLiteral("A-")));
    sim.faults().failRequest("demo", dayRequest, "500", "kaputt", 1);
    pressOk();
    ASSERT_TRUE(editorGone());
    EXPECT_TRUE(showsSnackbar(QStringLiteral("Aktion fehlgeschlagen.")));
    EXPECT_EQ(runningOn(today()), std::pair(0, 1));
}

} // namespace
} // namespace app_testing
