/*
 * Exercises PlanoTimeService against the simulated server. It covers reading a day's entries, the
 * week list and job lists, and saving, deleting, starting and stopping attendance and confirming
 * entries with a proof of activity. The helpers read a day afresh on each call and build a valid
 * new job-time entry in two requests. First they fetch the jobs the user can work on, then the
 * detail types allowed for that job in insert mode, because a save needs a job, one of its person
 * groups and a timed type. Tests then inspect the recorded request fields, or read the day again
 * to see what the server stored. Injected faults check how reads report an empty answer and how
 * reads and writes report a refusal.
 */
#include "records_fixture.h"

#include "infrastructure/network/server_exceptions.h"
#include "infrastructure/services/plano_time_service.h"
#include "models/clock.h"
#include "platform/xml/xml_values.h"

#include <algorithm>
#include <functional>

namespace records_testing {
namespace {

class PlanoTimeServiceTest : public RecordsFixture {
protected:
    // Sends a new details request on every call; nothing is cached.
    ReportPersonsDetailList day(QDate date) { return runTask(service.getReportPersonsDetailsList(date)); }

    // Reads the day again and searches it by guid. No value means the entry is gone, as after a
    // delete.
    std::optional<ReportPersonDetail> entryWithGuid(QDate date, const QString &guid) {
        for (const ReportPersonDetail &entry : day(date).details) {
            if (entry.guid == guid)
                return entry;
        }
        return std::nullopt;
    }

    // A finished job-time entry of today on a job the user works on.
    ReportPersonDetail newWorkEntry() {
        // Passes false, the flag that sets isonlyscheduled to "1" when true in
        // JobsForTimeRecording, so unscheduled jobs are included.
        const QList<Job> jobs = runTask(service.getJobsWorkAvailable(today, false));
        // Takes the first job that has a person group, because the entry needs that group's guid.
        const auto job =
            std::find_if(jobs.begin(), jobs.end(), [](const Job &j) { return !j.personGroups.isEmpty(); });
        EXPECT_NE(job, jobs.end());
        ReportPersonDetail entry;
        entry.jobId = job->id;
        entry.personGroupGuid = job->personGroups.first().guid;
        entry.reportDate = xmlDay(today);
        // The allowed types depend on the mode, the entry's job and the date, so the entry's job
        // is set before asking.
        const ReportPersonDetailTypeList types =
            runTask(service.getReportPersonDetailTypes(PlanoEditMode::workInsert, entry, today));
        const auto timed =
            std::find_if(types.detailTypes.begin(), types.detailTypes.end(),
                         [](const ReportPersonDetailType &type) { return type.hasDateTime(); });
        EXPECT_NE(timed, types.detailTypes.end());
        entry.detailType = *timed;
        entry.employeeBegin = QStringLiteral("05:00:00");
        entry.employeeEnd = QStringLiteral("05:45:00");
        // The description later identifies the saved entry among the day's entries, so it must not
        // match any other entry of that day.
        entry.description = QStringLiteral("Vorbereitung & Prüfung");
        // Sent as "2.5" in the save request, as checked in SavesChangesAndDeletesAnEntry.
        entry.employeeValue = 2.5;
        return entry;
    }

    const QDate today = QDate::currentDate();
    // Built over the fixture's logged-in client, so every request is sent as the fixture's current
    // user.
    PlanoTimeService service{api};
};

TEST_F(PlanoTimeServiceTest, ReadsTheDayWithItsRunningRecordings) {
    const ReportPersonsDetailList list = day(today);

    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "date"), xmlDay(today));
    // A non-zero userId shows that the answer carried data.
    EXPECT_NE(list.userId, 0);
    // The default user has both a running attendance and a running job-time entry today.
    EXPECT_TRUE(PlanoTimeService::isRunningPresence(list));
    const auto running = PlanoTimeService::runningWork(list);
    ASSERT_TRUE(running.has_value());
    EXPECT_FALSE(running->isPresence);
    // The running work found belongs to the list's own user and is timed.
    EXPECT_EQ(running->staffId, list.userId);
    EXPECT_TRUE(running->detailType.hasDateTime());
}

TEST_F(PlanoTimeServiceTest, ReadsAnswerEmptyWithoutDataAndRaiseOnRefusal) {
    ReportPersonDetail entry;
    entry.jobId = 1;
    struct Read {
        std::string requestType;
        std::function<bool()> readsEmpty;
    };
    // Each read is paired with a check that is true when the read came back empty.
    const Read reads[] = {
        {"GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
         [&] {
             // An empty answer leaves the list at its defaults: userId 0 and no entries.
             const ReportPersonsDetailList list = day(today);
             return list.userId == 0 && list.details.isEmpty();
         }},
        {"GET_ZRWKP_PLANOTIME_DETAILTYPES",
         [&] {
             return runTask(service.getReportPersonDetailTypes(PlanoEditMode::workEdit, entry, today))
                 .detailTypes.isEmpty();
         }},
        {"GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE",
         [&] { return runTask(service.getReportPersonsDayList(today)).reportPersons.isEmpty(); }},
        {"GET_ZRWKP_JOBLIST", [&] { return runTask(service.getJobListForPlanoTime(today)).jobs.isEmpty(); }},
    };
    for (const Read &read : reads) {
        // A one-shot "200" without data must read as an empty result, not as an error.
        sim.faults().failRequest("demo", read.requestType, "200", "", 1);
        EXPECT_TRUE(read.readsEmpty()) << read.requestType;

        // A one-shot "423" must be raised with the server's code and message.
        sim.faults().failRequest("demo", read.requestType, "423", "Gesperrt", 1);
        try {
            // The result is ignored here; only the exception matters.
            read.readsEmpty();
            ADD_FAILURE() << read.requestType << " raised nothing";
        } catch (const PlanoCloudException &error) {
            EXPECT_EQ(error.code(), 423) << read.requestType;
            EXPECT_EQ(error.message(), "Gesperrt") << read.requestType;
        }
    }
}

TEST_F(PlanoTimeServiceTest, SavesChangesAndDeletesAnEntry) {
    ReportPersonDetail entry = newWorkEntry();
    // The insert mode is sent as "WORK_INSERT", with the entry's job and today's date.
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_DETAILTYPES", "mode"), "WORK_INSERT");
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_DETAILTYPES", "jobid"), QString::number(entry.jobId));
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_DETAILTYPES", "date"), xmlDay(today));
    EXPECT_TRUE(sent("GET_ZRWKP_PLANOTIME_DETAILTYPES").has("disabletypes"));

    // A new entry has no guid; the server assigns one when it stores the entry.
    runTask(service.setReportPersonDetail(entry));
    EXPECT_EQ(
        sentText("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "request_xml/reportpersondetail/employee_value"),
        "2.5");
    EXPECT_EQ(sentText("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "request_xml/reportpersondetail/date"),
              xmlDay(today));

    ReportPersonDetail stored;
    for (const ReportPersonDetail &candidate : day(today).details) {
        // Finds the saved entry by its description.
        if (candidate.description == entry.description)
            stored = candidate;
    }
    ASSERT_FALSE(stored.guid.isEmpty());
    EXPECT_EQ(stored.jobId, entry.jobId);
    EXPECT_EQ(stored.personGroupGuid, entry.personGroupGuid);
    EXPECT_EQ(stored.detailType.key, entry.detailType.key);
    // The server fills in the km selector with "kmc" even though newWorkEntry never set one.
    EXPECT_EQ(stored.employeeWayKmSelector.key, "kmc");
    EXPECT_DOUBLE_EQ(stored.employeeValue, 2.5);
    EXPECT_EQ(stored.reportDateValue(), today);

    stored.description = QStringLiteral("geändert");
    // Saving an entry that has a guid changes that same entry instead of adding a new one.
    runTask(service.setReportPersonDetail(stored));
    EXPECT_EQ(entryWithGuid(today, stored.guid)->description, "geändert");

    // Deleting is a save with is_deleted set to "1", after which the guid no longer appears in the
    // day.
    runTask(service.deleteReportPersonDetail(stored));
    EXPECT_EQ(
        sentText("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "request_xml/reportpersondetail/is_deleted"),
        "1");
    EXPECT_FALSE(entryWithGuid(today, stored.guid).has_value());
}

TEST_F(PlanoTimeServiceTest, SavesInAClosedMonthRaiseAccountingLocked) {
    const ReportPersonDetail entry = newWorkEntry();
    // In a closed month a save raises AccountingLockedException.
    sim.admin().closeMonth("demo", today.year(), today.month());
    EXPECT_THROW(runTask(service.setReportPersonDetail(entry)), AccountingLockedException);

    sim.admin().openMonth("demo", today.year(), today.month());
    // After reopening, a one-shot refusal with another code comes back as the general exception,
    // carrying that code.
    sim.faults().failRequest("demo", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "409", "Bestätigt", 1);
    try {
        runTask(service.setReportPersonDetail(entry));
        ADD_FAILURE() << "a refused save raised nothing";
    } catch (const PlanoCloudException &error) {
        EXPECT_EQ(error.code(), 409);
    }
}

TEST_F(PlanoTimeServiceTest, TheWeekRunsFromMondayToSunday) {
    // Each tuple holds a date, its Monday and its Sunday. 2024-12-31 is a Tuesday whose week runs
    // from 2024-12-30 into 2025-01-05 across the year end. 2025-10-29 is a Wednesday whose week
    // spans 2025-10-27 to 2025-11-02 across the month end.
    const std::tuple<QDate, QDate, QDate> weeks[] = {
        {QDate(2025, 5, 5), QDate(2025, 5, 5), QDate(2025, 5, 11)},
        {QDate(2025, 5, 7), QDate(2025, 5, 5), QDate(2025, 5, 11)},
        {QDate(2025, 5, 11), QDate(2025, 5, 5), QDate(2025, 5, 11)},
        {QDate(2025, 10, 29), QDate(2025, 10, 27), QDate(2025, 11, 2)},
        {QDate(2024, 12, 31), QDate(2024, 12, 30), QDate(2025, 1, 5)},
    };
    for (const auto &[date, monday, sunday] : weeks) {
        runTask(service.getReportPersonsDayList(date));
        const planocloud::ReceivedRequest request = sent("GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE");
        EXPECT_EQ(text(request.text("datestart")), xmlDay(monday)) << date.toString().toStdString();
        EXPECT_EQ(text(request.text("dateend")), xmlDay(sunday)) << date.toString().toStdString();
        // The week list asks only for entries outside attendance.
        EXPECT_EQ(request.text("ispresenceonly"), "0");
        EXPECT_EQ(request.text("isnonpresenceonly"), "1");
    }

    // The server's data has entries in the week before the current one.
    const ReportPersonsDayList lastWeek = runTask(service.getReportPersonsDayList(today.addDays(-7)));
    EXPECT_FALSE(lastWeek.reportPersons.isEmpty());
}

TEST_F(PlanoTimeServiceTest, JobsForTimeRecording) {
    const QList<Job> carriers = runTask(service.getJobsPresenceAvailable(today));
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_JOBLIST");
    EXPECT_EQ(text(request.text("currentdate")), xmlDay(today));
    EXPECT_EQ(request.text("isonlyscheduled"), "0");
    // The carrier list is sent with every optional filter switched off, and every job it returns
    // is a presence job.
    EXPECT_EQ(request.text("iswithscheduleinfo"), "0");
    EXPECT_EQ(request.text("iswithparts"), "0");
    EXPECT_EQ(request.text("isonlywithparts"), "0");
    EXPECT_EQ(request.text("filterjobid"), "0");
    EXPECT_EQ(request.text("objectbasetype"), "job");
    ASSERT_FALSE(carriers.isEmpty());
    EXPECT_TRUE(
        std::all_of(carriers.begin(), carriers.end(), [](const Job &job) { return job.isPresence == 1; }));

    // Passing true asks only for scheduled jobs, and no presence job appears among them.
    const QList<Job> work = runTask(service.getJobsWorkAvailable(today, true));
    EXPECT_EQ(sentText("GET_ZRWKP_JOBLIST", "isonlyscheduled"), "1");
    EXPECT_TRUE(std::none_of(work.begin(), work.end(), [](const Job &job) { return job.isPresence == 1; }));
}

TEST_F(PlanoTimeServiceTest, StartsAttendanceOnTheFirstCarrier) {
    // Another demo user, who has no running attendance today.
    logIn("a.yilmaz");
    const QList<Job> carriers = runTask(service.getJobsPresenceAvailable(today));
    ASSERT_FALSE(carriers.isEmpty());
    ReportPersonsDetailList list = day(today);
    ASSERT_FALSE(PlanoTimeService::isRunningPresence(list));

    // The start uses the first carrier and sends a new entry: empty guid, the given begin time and
    // no end.
    EXPECT_TRUE(runTask(service.recordingStartPresence(list, today, QStringLiteral("07:15:00"))));
    const planocloud::ReceivedRequest saved = sent("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS");
    const auto field = [&](const char *name) {
        return text(saved.text(std::string("request_xml/reportpersondetail/") + name));
    };
    EXPECT_EQ(field("guid"), "");
    EXPECT_EQ(field("jobid"), QString::number(carriers.first().id));
    EXPECT_EQ(field("date"), xmlDay(today));
    EXPECT_EQ(field("employee_begin"), "07:15:00");
    EXPECT_EQ(field("employee_end"), "");
    EXPECT_EQ(field("detailtype"), "work_time");
    EXPECT_EQ(field("resultkey"), "ok");
    EXPECT_EQ(field("employee_way_km"), "kmc");
    EXPECT_EQ(field("shift"), "1");
    EXPECT_EQ(field("staffid"), "0");
    EXPECT_EQ(field("employee_value"), "0");

    list = day(today);
    EXPECT_TRUE(PlanoTimeService::isRunningPresence(list));
    // With attendance already running, a second start returns false and saves nothing, so the save
    // count stays at 1.
    EXPECT_FALSE(runTask(service.recordingStartPresence(list, today)));
    EXPECT_EQ(sim.requestCount("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 1);
}

TEST_F(PlanoTimeServiceTest, AStaleListIsCheckedAgainstTheServerBeforeStarting) {
    sim.clearReceivedRequests();
    // The empty list passed in makes the service read the day from the server. There it finds the
    // default user's running attendance, so it returns false without saving.
    EXPECT_FALSE(runTask(service.recordingStartPresence(ReportPersonsDetailList{}, today)));
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 1);
    EXPECT_EQ(sim.requestCount("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 0);
}

TEST_F(PlanoTimeServiceTest, WithoutACarrierNothingStarts) {
    logIn("a.yilmaz");
    // A lasting empty job list leaves no carrier, so the start throws and never sends a save.
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBLIST", "200", "");
    EXPECT_THROW(runTask(service.recordingStartPresence(ReportPersonsDetailList{}, today)),
                 NoPresenceCostCarriersException);
    EXPECT_EQ(sim.requestCount("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 0);
}

TEST_F(PlanoTimeServiceTest, StopsTheUsersRunningAttendanceButNeverTheInfoRow) {
    // Fixes the current time at 17:05:09 while it is in scope; the stop writes that time as the
    // end.
    const Clock::Fixed evening(QDateTime(today, QTime(17, 5, 9)));
    // The finished entry from 05:00 to 05:45 puts a work_info row into the presence view.
    runTask(service.setReportPersonDetail(newWorkEntry()));
    const ReportPersonsDetailList list = day(today);
    // The presence view as the day view shows it, with the info row of job time outside
    // attendance, plus the running job time that must keep running.
    ReportPersonsDetailList shown{list.userId, list.reportPersonDetailsPresence()};
    ASSERT_TRUE(std::any_of(shown.details.begin(), shown.details.end(),
                            [](const ReportPersonDetail &e) { return e.detailType.key == "work_info"; }));
    // Marking the info row as running and adding the running job time checks that the stop leaves
    // both alone.
    for (ReportPersonDetail &entry : shown.details) {
        if (entry.detailType.key == "work_info")
            entry.isRunning = true;
    }
    shown.details.append(*PlanoTimeService::runningWork(list));
    sim.clearReceivedRequests();

    runTask(service.recordingStopPresence(shown));

    // Exactly one save is sent, and it ends the attendance at the fixed time.
    EXPECT_EQ(sim.requestCount("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 1);
    EXPECT_EQ(
        sentText("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "request_xml/reportpersondetail/employee_end"),
        "17:05:09");
    const ReportPersonsDetailList after = day(today);
    EXPECT_FALSE(PlanoTimeService::isRunningPresence(after));
    // Afterwards the attendance has stopped while the job time still runs.
    EXPECT_TRUE(PlanoTimeService::runningWork(after).has_value());
}

TEST_F(PlanoTimeServiceTest, AProofOfActivityConfirmsItsEntries) {
    // The last day with job time of the user that no proof has confirmed yet.
    QDate date;
    ReportPersonsDetailList list;
    std::optional<ReportPersonDetail> base;
    // Searches back up to 14 days for the latest day with a job-time entry of the user that is
    // unconfirmed and not deleted. Within that day the last such entry is kept, because later
    // matches overwrite earlier ones.
    for (int back = 1; back <= 14 && !base; ++back) {
        date = today.addDays(-back);
        list = day(date);
        for (const ReportPersonDetail &entry : list.details) {
            if (entry.detailType.key == "work_time" && !entry.isPresence && !entry.isConfirmed() &&
                !entry.cacheIsDeleted && entry.staffId == list.userId)
                base = entry;
        }
    }
    ASSERT_TRUE(base.has_value());
    // The entries to confirm are taken from that day's list around the chosen entry.
    const QList<ReportPersonDetail> items = PlanoTimeService::confirmationItems(list, *base, false);
    ASSERT_FALSE(items.isEmpty());

    // The report's guid is fixed, so the confirmed entries can be recognised later by their
    // signatureGuid.
    TransferConfirmationReport report{QStringLiteral("6f1c2a4e-8d3b-4c5a-9e7f-0a1b2c3d4e5f"),
                                      QDateTime(date, QTime(16, 0)),
                                      QStringLiteral("iVBORw0KGgo="),
                                      QString(),
                                      QStringLiteral("Uwe Fischer"),
                                      QStringLiteral("Tor 3"),
                                      {}};
    // The report lists the guid of every item to confirm.
    for (const ReportPersonDetail &item : items)
        report.reportPersonDetailsGuids.append(item.guid);
    runTask(service.setConfirmationReport(report));

    const planocloud::ReceivedRequest request = sent("SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT");
    EXPECT_EQ(text(request.text("request_xml/confirmationreport/signature_date")),
              xmlDay(date) + " 16:00:00");
    // One guid element is sent per item.
    EXPECT_EQ(request.count("request_xml/confirmationreport/reportpersondetails", "reportpersondetailsguid"),
              items.size());
    for (const ReportPersonDetail &entry : day(date).details) {
        if (report.reportPersonDetailsGuids.contains(entry.guid)) {
            // Each listed entry now carries the report's guid.
            EXPECT_EQ(entry.signatureGuid, report.guid);
        }
    }

    // A one-shot "400" refusal of the report is raised as PlanoCloudException.
    sim.faults().failRequest("demo", "SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT", "400", "Fehlt", 1);
    EXPECT_THROW(runTask(service.setConfirmationReport(report)), PlanoCloudException);
}

} // namespace
} // namespace records_testing
