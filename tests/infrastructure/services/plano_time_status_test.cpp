/*
 * Checks the static helpers of PlanoTimeService on detail lists that belong to myStaffId: whether
 * a presence is running, which work entry is running, which entries belong to one confirmation,
 * and the time-of-day text. A Clock::Fixed in scope sets the time that nowTime reads, and the
 * fixture's clock holds 12:00:07.
 */
#include "infrastructure/services/plano_time_service.h"
#include "models/clock.h"

#include "support/qstring_printing.h"
#include "support/report_person_details.h"

#include <gtest/gtest.h>

namespace {

using testing_support::myStaffId;
using testing_support::reportPersonDetail;

class PlanoTimeStatusTest : public ::testing::Test {
protected:
    Clock::Fixed noon{QDateTime(QDate(2025, 5, 5), QTime(12, 0, 7))};
};

TEST_F(PlanoTimeStatusTest, NothingRunning) {
    const ReportPersonsDetailList list{myStaffId, {reportPersonDetail("work_time", "08:00", "10:30")}};
    EXPECT_FALSE(PlanoTimeService::isRunningPresence(list));
    EXPECT_FALSE(PlanoTimeService::runningWork(list).has_value());
}

// The list mixes running entries of staff 99, a finished travel entry and running entries that are
// not presence, so only the 07:30 entry counts as running presence. runningWork picks the 10:00
// entry over the later 11:00 one and keeps its title untrimmed.
TEST_F(PlanoTimeStatusTest, RunningAttendanceAndJobTime) {
    ReportPersonDetail work = reportPersonDetail("work_time", "10:00", "", false, true);
    work.jobNumberTitle = " A-100 - Wartung ";
    const ReportPersonsDetailList list{
        myStaffId,
        {reportPersonDetail("work_time", "07:00", "", true, true, 99), reportPersonDetail("work_time", "07:30", "", true, true),
         reportPersonDetail("travel_time", "07:15", "08:00"), reportPersonDetail("work_time", "09:00", "", false, true, 99), work,
         reportPersonDetail("work_time", "11:00", "", false, true)}};

    EXPECT_TRUE(PlanoTimeService::isRunningPresence(list));
    ASSERT_TRUE(PlanoTimeService::runningWork(list).has_value());
    EXPECT_EQ(PlanoTimeService::runningWork(list)->employeeBegin, "10:00");
    EXPECT_EQ(PlanoTimeService::runningWork(list)->jobNumberTitle, " A-100 - Wartung ");

    // A running work entry on its own is no presence, and running presence of another staff id
    // does not count either.
    const ReportPersonsDetailList onlyWork{myStaffId, {work}};
    EXPECT_FALSE(PlanoTimeService::isRunningPresence(onlyWork));
    const ReportPersonsDetailList othersRunning{myStaffId, {reportPersonDetail("work_time", "07:00", "", true, true, 99)}};
    EXPECT_FALSE(PlanoTimeService::isRunningPresence(othersRunning));
}

// In the list, c differs in client, d in key, and e and f carry a signature. So with base a, only
// a and b qualify.
TEST_F(PlanoTimeStatusTest, ConfirmationItemsGatherTheEntriesOfOneProof) {
    const auto item = [](QString guid, qint64 client, QString ccm, QString key, QString signature) {
        ReportPersonDetail detail = reportPersonDetail(std::move(key), "08:00", "09:00");
        detail.guid = std::move(guid);
        detail.clientId = client;
        detail.ccmItemGuid = std::move(ccm);
        detail.signatureGuid = std::move(signature);
        return detail;
    };
    const ReportPersonsDetailList list{
        myStaffId,
        {item("a", 1, "c1", "work_time", ""), item("b", 1, "c2", "work_time_netto", ""),
         item("c", 2, "c1", "work_time", ""), item("d", 1, "c1", "travel_time", ""),
         item("e", 1, "c1", "work_time", "s-1"), item("f", 1, "c2", "work_time", "s-1"),
         item("g", 1, "c1", "work_time", ""), item("h", 1, "c1", "work_time", ""), item("i", 1, "c1", "work_time", "")}};
    // Left out: a running entry, one the server deleted, and attendance of the same client.
    ReportPersonsDetailList withLeftOut = list;
    // A running entry needs its end cleared as well.
    withLeftOut.details[6].isRunning = true;
    withLeftOut.details[6].employeeEnd.clear();
    withLeftOut.details[7].cacheIsDeleted = true;
    withLeftOut.details[8].isPresence = true;
    const auto guids = [](const QList<ReportPersonDetail> &items) {
        QStringList result;
        for (const ReportPersonDetail &detail : items)
            result.append(detail.guid);
        return result;
    };
    // Passing true also drops b, which differs from a in both ccm item and key.
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(withLeftOut, list.details[0], false)),
              QStringList({"a", "b"}));
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(withLeftOut, list.details[0], true)), QStringList({"a"}));
    // A signed base gathers the entries with the same signature, even across ccm items.
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(list, list.details[4], false)),
              QStringList({"e", "f"}));
    // The base need not qualify itself.
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(withLeftOut, list.details[3], false)),
              QStringList({"a", "b"}));
}

// Milliseconds are cut, not rounded, so 07:03:09.999 gives 07:03:09, and the newer fixed clock
// overrides the fixture's while it lives.
TEST_F(PlanoTimeStatusTest, NowTimeIsTheClocksTimeOfDay) {
    EXPECT_EQ(PlanoTimeService::nowTime(), "12:00:07");
    const Clock::Fixed early(QDateTime(QDate(2025, 5, 5), QTime(7, 3, 9, 999)));
    EXPECT_EQ(PlanoTimeService::nowTime(), "07:03:09");
}

} // namespace
