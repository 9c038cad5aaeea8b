/*
 * Tests ReportDetailInfo, which totals one employee's job time, travel time and attendance for a
 * day from report entries, and the list views of ReportPersonsDetailList built on it. The helpers
 * make entries for the own staff id, and infoOf evaluates them against a fixed noon, so running
 * entries end there and bare times of day fall on its day. The tests cover merging of overlaps,
 * job time outside attendance, which entries count, zones and summer time changes, rounding of the
 * hh:mm texts, the clock's fixed now, and the presence and grouped views.
 */
#include "models/clock.h"
#include "models/report_detail_info.h"
#include "models/report_persons_detail_list.h"

#include "model_test_support.h"
#include "support/report_person_details.h"

#include <gtest/gtest.h>

namespace {

using testing_support::myStaffId;

// The moment passed to ReportDetailInfo::of in infoOf: running entries end here, and bare times of
// day are placed on its date.
const QDateTime noon(QDate(2025, 5, 5), QTime(12, 0));

// Defaults to a non-presence entry of the own staff id.
ReportPersonDetail timed(QString key, QString begin, QString end, bool presence = false, qint64 staff = myStaffId) {
    return testing_support::reportPersonDetail(std::move(key), std::move(begin), std::move(end), presence, false,
                                               staff);
}

// Job time and attendance use the same key, work_time, and differ only in the presence flag.
ReportPersonDetail work(QString begin, QString end) {
    return timed(QStringLiteral("work_time"), std::move(begin), std::move(end));
}

ReportPersonDetail attendance(QString begin, QString end) {
    return timed(QStringLiteral("work_time"), std::move(begin), std::move(end), true);
}

// Evaluates the entries as the own user's list at noon rather than at the clock's now.
ReportDetailInfo infoOf(QList<ReportPersonDetail> entries) {
    return ReportDetailInfo::of(ReportPersonsDetailList{myStaffId, std::move(entries)}, noon);
}

} // namespace

TEST(ReportDetailInfoTest, OverlappingJobTimeCountsOnce) {
    const ReportDetailInfo info = infoOf({work("08:00", "10:00"), work("09:00", "11:00")});
    // 08-10 and 09-11 merge into 08-11, so 3 hours count once rather than 4; with no attendance,
    // all of it lies outside attendance and makes up the presence total.
    EXPECT_EQ(info.workSeconds, 3 * 3600);
    EXPECT_EQ(info.work(), "03:00");
    EXPECT_EQ(info.workOutsidePresenceSeconds, 3 * 3600);
    EXPECT_EQ(info.presenceTotal(), "03:00");
}

TEST(ReportDetailInfoTest, JobTimeOutsideAttendanceCountsAsAttendance) {
    const ReportDetailInfo info = infoOf({work("07:00", "09:00"), attendance("08:00", "17:00")});
    // Only 07-08 lies before the 08-17 attendance, so one hour is outside; presenceTotal adds it
    // to the 9 attendance hours, giving 10:00.
    EXPECT_EQ(info.workOutsidePresenceSeconds, 3600);
    EXPECT_EQ(info.presenceSeconds, 9 * 3600);
    EXPECT_EQ(info.presenceTotal(), "10:00");
    EXPECT_DOUBLE_EQ(info.workOutsidePresenceHours(), 1.0);
}

TEST(ReportDetailInfoTest, WorkIsCutByEveryAttendanceInterval) {
    // Attendance 08-09 and 10-11 inside job time 07-12 leaves 07-08, 09-10 and 11-12 outside, and
    // attendance from 13:30 leaves 13:00-13:30 of the next job time; touching intervals merge.
    const ReportDetailInfo info =
        infoOf({work("07:00", "12:00"), attendance("08:00", "09:00"), attendance("10:00", "10:30"),
                attendance("10:30", "11:00"), work("13:00", "14:00"), attendance("13:30", "15:00")});
    EXPECT_EQ(info.workSeconds, 6 * 3600);
    // Presence is 1 h for 08-09, plus 1 h from the two merged halves, plus 1.5 h for 13:30-15:00.
    EXPECT_EQ(info.presenceSeconds, 3 * 3600 + 1800);
    EXPECT_EQ(info.workOutsidePresenceSeconds, 3 * 3600 + 1800);
}

TEST(ReportDetailInfoTest, WhichEntriesCount) {
    ReportPersonDetail running = work("11:00", "");
    running.isRunning = true;
    ReportPersonDetail runningLater = work("13:00", "");
    runningLater.isRunning = true;
    ReportPersonDetail deletedWork = work("06:00", "07:00");
    deletedWork.cacheIsDeleted = true;
    ReportPersonDetail deletedAttendance = attendance("06:00", "07:00");
    deletedAttendance.cacheIsDeleted = true;
    ReportPersonDetail value = work("05:00", "06:00");
    value.detailType.editorType = ";editvalue;";

    const ReportDetailInfo info = infoOf({
        running,                                         // 11:00 up to noon
        runningLater,                                    // begins after now: nothing
        work("10:00", "10:00"),                          // end not after begin
        work("10:30", "10:15"),                          // end before begin
        work("nine", "10:00"),                           // begin does not parse
        timed("work_time", "08:00", "09:00", false, 99), // another employee
        timed("pause", "08:00", "09:00"),                // not a counted key
        value,                                           // no times
        deletedWork,                                     // deleted job time
        deletedAttendance,                               // deleted attendance still counts
        timed("travel_out", "2025-05-05T07:00:00+02:00", "2025-05-05T07:45:00+02:00"),
    });
    // Only the running entry (11:00 to noon, one hour) and the travel entry (45 minutes) count as
    // job time, so travel is part of both workSeconds and travelSeconds; the deleted attendance
    // supplies the one hour of presence.
    EXPECT_EQ(info.workSeconds, 3600 + 45 * 60);
    EXPECT_EQ(info.travelSeconds, 45 * 60);
    EXPECT_EQ(info.workTravel(), "00:45");
    EXPECT_EQ(info.presenceSeconds, 3600);
}

TEST(ReportDetailInfoTest, MomentsWithZonesAndTimesOfDay) {
    // 06:00Z is 08:00 in Berlin; times of day belong to the clock's today, not to the entry's day.
    const ReportDetailInfo info =
        infoOf({work("2025-05-05T06:00:00Z", "9:30"), attendance("2025-05-04 22:00", "2025-05-05T01:00")});
    // With 9:30 placed on noon's day, the job runs 1.5 hours, and the attendance from 22:00 the
    // evening before to 01:00 counts all three hours.
    EXPECT_EQ(info.workSeconds, 3600 + 1800);
    EXPECT_EQ(info.presenceSeconds, 3 * 3600);
}

TEST(ReportDetailInfoTest, LocalTimesAcrossTheChangesOfSummerTime) {
    // 02:00 became 03:00 on 30 March 2025 and 03:00 became 02:00 on 26 October 2025 in Berlin.
    EXPECT_EQ(infoOf({work("2025-03-30T01:30", "2025-03-30T03:30")}).workSeconds, 3600);
    // A begin inside the skipped hour gives no time for the entry.
    EXPECT_EQ(infoOf({work("2025-03-30T02:30", "2025-03-30T03:30")}).workSeconds, 0);
    // Across the repeated hour, 01:30 to 03:30 local time spans three real hours.
    EXPECT_EQ(infoOf({work("2025-10-26T01:30", "2025-10-26T03:30")}).workSeconds, 3 * 3600);
    // Intervals away from the changes count their plain length: 30 minutes, 45 minutes and one
    // second short of an hour.
    EXPECT_EQ(
        infoOf({work("2025-10-26T00:00", "2025-10-26T00:30"), work("2025-10-26T03:15", "2025-10-26T04:00"),
                work("2025-03-30T01:00", "2025-03-30T01:59:59")})
            .workSeconds,
        30 * 60 + 45 * 60 + 3599);
}

TEST(ReportDetailInfoTest, AnEmptyDayIsZero) {
    // With no entries, every text reads 00:00 rather than being empty.
    const ReportDetailInfo info = infoOf({});
    EXPECT_EQ(info.work(), "00:00");
    EXPECT_EQ(info.workTravel(), "00:00");
    EXPECT_EQ(info.presenceTotal(), "00:00");
}

TEST(ReportDetailInfoTest, SecondsAreTruncatedPerIntervalAndMinutesRounded) {
    const ReportDetailInfo info =
        infoOf({work("08:00:00", "2025-05-05T08:00:01.999"), work("09:00:00", "2025-05-05T09:00:01.999")});
    // Each interval is cut to whole seconds before summing, so two spans of 1.999 s give 2 rather
    // than 3.
    EXPECT_EQ(info.workSeconds, 2);

    // makeTimeString rounds to the nearest minute, with halves going up: 29 s gives 00:00, 30 s
    // gives 00:01, and 3599 s gives 01:00. Hours are not limited to two digits.
    const std::pair<qint64, const char *> cases[] = {
        {0, "00:00"},
        {29, "00:00"},
        {30, "00:01"},
        {89, "00:01"},
        {90, "00:02"},
        {3599, "01:00"},
        {9 * 3600 + 59 * 60, "09:59"},
        {100 * 3600, "100:00"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(ReportDetailInfo::makeTimeString(seconds), text) << seconds;
}

TEST(ReportDetailInfoTest, ARunningEntryCountsUpToTheClocksNow) {
    ReportPersonDetail running = work("10:00", "");
    running.isRunning = true;
    const ReportPersonsDetailList list{myStaffId, {running}};
    {
        // Without an explicit moment, of uses the clock, and Clock::Fixed pins it for its scope;
        // the inner block ends the first one before the second is made.
        Clock::Fixed fixed(QDateTime(QDate::currentDate(), QTime(10, 30)));
        EXPECT_EQ(ReportDetailInfo::of(list).work(), "00:30");
    }
    Clock::Fixed fixed(QDateTime(QDate::currentDate(), QTime(12, 15)));
    EXPECT_EQ(ReportDetailInfo::of(list).work(), "02:15");
}

TEST(ReportPersonsDetailListTest, ReadsUserAndEntries) {
    const auto list = readXml<ReportPersonsDetailList>(
        "<data><userid> 12 "
        "</userid><reportpersonsdetails><reportpersondetail><guid>a</guid></reportpersondetail>"
        "<reportpersondetail><guid>b</guid></reportpersondetail></reportpersonsdetails></data>");
    // userid is read as a trimmed integer; a missing one reads as 0, with no details.
    EXPECT_EQ(list.userId, 12);
    ASSERT_EQ(list.details.size(), 2);
    EXPECT_EQ(list.details[1].guid, "b");

    const auto empty = readXml<ReportPersonsDetailList>("<data/>");
    EXPECT_EQ(empty.userId, 0);
    EXPECT_TRUE(empty.details.isEmpty());
}

TEST(ReportPersonsDetailListTest, PresenceViewAppendsTheInfoRow) {
    // reportPersonDetailsPresence evaluates against the clock's now, so the clock is fixed at
    // noon.
    Clock::Fixed fixed(noon);
    ReportPersonDetail deleted = attendance("06:00", "07:00");
    deleted.cacheIsDeleted = true;
    const ReportPersonsDetailList list{myStaffId, {work("07:00", "09:00"), attendance("08:00", "17:00"), deleted}};

    // The deleted attendance is left out, so the view holds the remaining attendance plus the
    // appended info row.
    const QList<ReportPersonDetail> presence = list.reportPersonDetailsPresence();
    ASSERT_EQ(presence.size(), 2);
    const ReportPersonDetail &info = presence[1];
    EXPECT_TRUE(info.isPresence);
    EXPECT_EQ(info.staffId, myStaffId);
    // The info row names the staff by the id text, and its value is the job time outside
    // attendance, 07-08, so 1.0 hour.
    EXPECT_EQ(info.staffName, "12");
    EXPECT_EQ(info.employeeBegin, "2999-05-05T23:59:00+02:00");
    EXPECT_EQ(info.employeeEnd, "2999-05-05T23:59:00+02:00");
    EXPECT_DOUBLE_EQ(info.employeeValue, 1.0);
    EXPECT_EQ(info.clientId, 0);
    EXPECT_EQ(info.detailType.key, "work_info");
    EXPECT_TRUE(info.isWorkInfo());
    EXPECT_FALSE(presence[0].isWorkInfo());
    EXPECT_EQ(info.detailType.name, "");
    EXPECT_EQ(info.timesAndValue(), "1.00 h");

    // The info row never counts itself.
    ReportPersonsDetailList withInfo{myStaffId, presence};
    // Presence stays at the 9 hours of the attendance entry.
    EXPECT_EQ(ReportDetailInfo::of(withInfo).presenceSeconds, 9 * 3600);
}

TEST(ReportPersonsDetailListTest, NoInfoRowWhenTheOutsideTimeRoundsToZero) {
    Clock::Fixed fixed(noon);
    // 17 seconds are 0.0047 hours.
    const ReportPersonsDetailList list{myStaffId, {work("07:59:43", "08:30"), attendance("08:00", "17:00")}};
    EXPECT_EQ(list.reportPersonDetailsPresence().size(), 1);
    // 18 seconds round to 0.01.
    const ReportPersonsDetailList more{myStaffId, {work("07:59:42", "08:30"), attendance("08:00", "17:00")}};
    ASSERT_EQ(more.reportPersonDetailsPresence().size(), 2);
    // The value holds the rounded hours, 0.01, not the exact 0.005.
    EXPECT_DOUBLE_EQ(more.reportPersonDetailsPresence()[1].employeeValue, 0.01);
}

TEST(ReportPersonsDetailListTest, GroupedViews) {
    Clock::Fixed fixed(noon);
    // Builds an 08-09 work_time entry for the given staff, name and guid.
    auto of = [](qint64 staff, QString name, bool presence, QString guid) {
        ReportPersonDetail entry = timed("work_time", "08:00", "09:00", presence, staff);
        entry.staffName = std::move(name);
        entry.guid = std::move(guid);
        return entry;
    };
    ReportPersonDetail deleted = of(7, "Adler", false, "w0");
    deleted.cacheIsDeleted = true;
    const ReportPersonsDetailList list{myStaffId,
                                       {of(30, "Zimmer", false, "w1"), of(myStaffId, " Wagner ", false, "w2"),
                                        deleted, of(7, "Adler", false, "w3"), of(30, "Zimmer", true, "p1"),
                                        of(myStaffId, "Wagner", true, "p2"), of(30, "Zimmer", false, "w4"),
                                        of(8, "Adler", false, "w5")}};

    const auto guids = [](const ReportPersonDetailGroup &group) {
        QStringList result;
        for (const ReportPersonDetail &entry : group.details)
            result.append(entry.guid);
        return result;
    };

    // Work groups leave out presence and deleted entries and put the own staff first under its
    // trimmed name. The two Adler groups stay apart because their staff ids differ, and Zimmer's
    // entries keep their list order.
    const QList<ReportPersonDetailGroup> work = list.reportPersonDetailsWorkGrouped();
    ASSERT_EQ(work.size(), 4);
    EXPECT_EQ(work[0].name, "Wagner");
    EXPECT_TRUE(work[0].isOwn);
    EXPECT_FALSE(work[1].isOwn);
    EXPECT_EQ(guids(work[0]), QStringList({"w2"}));
    EXPECT_EQ(work[1].name, "Adler");
    EXPECT_EQ(guids(work[1]), QStringList({"w3"}));
    EXPECT_EQ(work[2].name, "Adler");
    EXPECT_EQ(guids(work[2]), QStringList({"w5"}));
    EXPECT_EQ(work[3].name, "Zimmer");
    EXPECT_EQ(guids(work[3]), QStringList({"w1", "w4"}));

    // Presence groups are named by the staff id text, and here the own group 12 comes after group
    // 30.
    const QList<ReportPersonDetailGroup> presence = list.reportPersonDetailsPresenceGrouped();
    ASSERT_EQ(presence.size(), 2);
    EXPECT_EQ(presence[0].name, "30");
    EXPECT_EQ(guids(presence[0]), QStringList({"p1"}));
    EXPECT_EQ(presence[1].name, "12");
    EXPECT_FALSE(presence[0].isOwn);
    EXPECT_TRUE(presence[1].isOwn);
    EXPECT_EQ(guids(presence[1]), QStringList({"p2"}));
}
