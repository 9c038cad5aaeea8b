/*
 * Checks the time summary that planoTimeStatusInfo builds from one person's report entries, in
 * English and German. Each case builds a list under the fixture's own staff id, switches language
 * with use(), and compares the work time, the presence time and the status text. The status names
 * what is currently running.
 */
#include "features/records/plano_time_texts.h"

#include "models/clock.h"
#include "support/report_person_details.h"
#include "record_texts_fixture.h"

namespace {

using testing_support::myStaffId;
using testing_support::reportPersonDetail;

class PlanoTimeTextsTest : public RecordTextsTest {
protected:
    // Holds the clock at a fixed time just after noon for the fixture's lifetime, so entries
    // without an end get the same length on every run.
    Clock::Fixed noon{QDateTime(QDate(2025, 5, 5), QTime(12, 0, 7))};
};

TEST_F(PlanoTimeTextsTest, NothingRunning) {
    const ReportPersonsDetailList list{myStaffId,
                                       {reportPersonDetail("work_time", "08:00", "10:30")}};
    use("en");
    const PlanoTimeStatusInfo en = planoTimeStatusInfo(list);
    EXPECT_EQ(en.workTime, "02:30 h");
    EXPECT_EQ(en.presenceTime, "02:30 h");
    EXPECT_EQ(en.statusText, "No service recording is currently running.");
    use("de");
    EXPECT_EQ(planoTimeStatusInfo(list).statusText, "Es läuft gerade keine Leistungserfassung.");
}

TEST_F(PlanoTimeTextsTest, RunningAttendanceAndJobTimeWithCommute) {
    ReportPersonDetail work = reportPersonDetail("work_time", "10:00", "", false, true);
    // Padded with spaces to show that the status text trims the job title.
    work.jobNumberTitle = " A-100 - Wartung ";
    const ReportPersonsDetailList list{myStaffId,
                                       {reportPersonDetail("work_time", "07:00", "", true, true, 99),
                                        reportPersonDetail("work_time", "07:30", "", true, true),
                                        reportPersonDetail("travel_time", "07:15", "08:00"),
                                        reportPersonDetail("work_time", "09:00", "", false, true, 99), work,
                                        reportPersonDetail("work_time", "11:00", "", false, true)}};
    // The same running job without the running attendance entries; the status then names the job
    // alone.
    const ReportPersonsDetailList onlyWork{myStaffId, {work}};

    use("en");
    const PlanoTimeStatusInfo en = planoTimeStatusInfo(list);
    EXPECT_EQ(en.workTime, "02:45 h, Commute 00:45");
    EXPECT_EQ(en.presenceTime, "04:45 h");
    EXPECT_EQ(en.statusText, "Currently running: Attendance, Job A-100 - Wartung.");
    EXPECT_EQ(planoTimeStatusInfo(onlyWork).statusText, "Currently running: Job A-100 - Wartung.");

    use("de");
    const PlanoTimeStatusInfo de = planoTimeStatusInfo(list);
    EXPECT_EQ(de.workTime, "02:45 h, Arbeitsweg 00:45");
    EXPECT_EQ(de.presenceTime, "04:45 h");
    EXPECT_EQ(de.statusText, "Es läuft gerade: Anwesenheit, Auftrag A-100 - Wartung.");
}

} // namespace
