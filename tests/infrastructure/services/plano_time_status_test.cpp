#include "infrastructure/services/followup_service.h"
#include "infrastructure/services/plano_time_service.h"
#include "models/clock.h"

#include "support/qstring_printing.h"
#include "support/languages.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

constexpr qint64 me = 12;

ReportPersonDetail entry(QString key, QString begin, QString end, bool presence = false, bool running = false,
                         qint64 staff = me) {
    ReportPersonDetail detail;
    detail.staffId = staff;
    detail.isPresence = presence;
    detail.isRunning = running;
    detail.detailType = {std::move(key), QString(), QStringLiteral(";editdatetime;"), QString(), QString()};
    detail.employeeBegin = std::move(begin);
    detail.employeeEnd = std::move(end);
    return detail;
}

class PlanoTimeStatusTest : public ::testing::Test {
protected:
    Clock::Fixed noon{QDateTime(QDate(2025, 5, 5), QTime(12, 0, 7))};
};

TEST_F(PlanoTimeStatusTest, NothingRunning) {
    const ReportPersonsDetailList list{me, {entry("work_time", "08:00", "10:30")}};
    const PlanoTimeStatusInfo de = PlanoTimeService::getPlanotimeStatusInfo(list, german());
    EXPECT_EQ(de.workTime, "02:30 h");
    EXPECT_EQ(de.presenceTime, "02:30 h");
    EXPECT_EQ(de.statusText, "Es läuft gerade keine Leistungserfassung.");
    EXPECT_EQ(PlanoTimeService::getPlanotimeStatusInfo(list, english()).statusText,
              "No service recording is currently running.");
    EXPECT_FALSE(PlanoTimeService::isRunningPresence(list));
    EXPECT_FALSE(PlanoTimeService::runningWork(list).has_value());
}

TEST_F(PlanoTimeStatusTest, RunningAttendanceAndJobTimeWithCommute) {
    ReportPersonDetail work = entry("work_time", "10:00", "", false, true);
    work.jobNumberTitle = " A-100 - Wartung ";
    const ReportPersonsDetailList list{
        me,
        {entry("work_time", "07:00", "", true, true, 99), entry("work_time", "07:30", "", true, true),
         entry("travel_time", "07:15", "08:00"), entry("work_time", "09:00", "", false, true, 99), work,
         entry("work_time", "11:00", "", false, true)}};

    EXPECT_TRUE(PlanoTimeService::isRunningPresence(list));
    ASSERT_TRUE(PlanoTimeService::runningWork(list).has_value());
    EXPECT_EQ(PlanoTimeService::runningWork(list)->employeeBegin, "10:00");

    const PlanoTimeStatusInfo de = PlanoTimeService::getPlanotimeStatusInfo(list, german());
    EXPECT_EQ(de.workTime, "02:45 h, Arbeitsweg 00:45");
    EXPECT_EQ(de.presenceTime, "04:45 h");
    EXPECT_EQ(de.statusText, "Es läuft gerade: Anwesenheit, Auftrag A-100 - Wartung.");
    const PlanoTimeStatusInfo en = PlanoTimeService::getPlanotimeStatusInfo(list, english());
    EXPECT_EQ(en.workTime, "02:45 h, Commute 00:45");
    EXPECT_EQ(en.statusText, "Currently running: Attendance, Job A-100 - Wartung.");

    const ReportPersonsDetailList onlyWork{me, {work}};
    EXPECT_EQ(PlanoTimeService::getPlanotimeStatusInfo(onlyWork, english()).statusText,
              "Currently running: Job A-100 - Wartung.");
    const ReportPersonsDetailList othersRunning{me, {entry("work_time", "07:00", "", true, true, 99)}};
    EXPECT_FALSE(PlanoTimeService::isRunningPresence(othersRunning));
}

TEST_F(PlanoTimeStatusTest, ConfirmationItemsGatherTheEntriesOfOneProof) {
    const auto item = [](QString guid, qint64 client, QString ccm, QString key, QString signature) {
        ReportPersonDetail detail = entry(std::move(key), "08:00", "09:00");
        detail.guid = std::move(guid);
        detail.clientId = client;
        detail.ccmItemGuid = std::move(ccm);
        detail.signatureGuid = std::move(signature);
        return detail;
    };
    const ReportPersonsDetailList list{
        me,
        {item("a", 1, "c1", "work_time", ""), item("b", 1, "c2", "work_time_netto", ""),
         item("c", 2, "c1", "work_time", ""), item("d", 1, "c1", "travel_time", ""),
         item("e", 1, "c1", "work_time", "s-1"), item("f", 1, "c2", "work_time", "s-1")}};
    const auto guids = [](const QList<ReportPersonDetail> &items) {
        QStringList result;
        for (const ReportPersonDetail &detail : items)
            result.append(detail.guid);
        return result;
    };
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(list, list.details[0], false)),
              QStringList({"a", "b"}));
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(list, list.details[0], true)), QStringList({"a"}));
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(list, list.details[4], false)),
              QStringList({"e", "f"}));
    // The base need not qualify itself.
    EXPECT_EQ(guids(PlanoTimeService::confirmationItems(list, list.details[3], false)),
              QStringList({"a", "b"}));
}

TEST_F(PlanoTimeStatusTest, NowTimeIsTheClocksTimeOfDay) {
    EXPECT_EQ(PlanoTimeService::nowTime(), "12:00:07");
    const Clock::Fixed early(QDateTime(QDate(2025, 5, 5), QTime(7, 3, 9, 999)));
    EXPECT_EQ(PlanoTimeService::nowTime(), "07:03:09");
}

TEST(FollowupStatusInfoTest, CountsTheItems) {
    const std::tuple<int, const char *, const char *> cases[] = {
        {0, "Es sind keine Elemente auf Wiedervorlage.", "There are no items on follow-up."},
        {1, "Es ist ein Element auf Wiedervorlage.", "There is one item on follow-up."},
        {2, "2 Elemente auf Wiedervorlage.", "2 items on follow-up."},
    };
    for (const auto &[count, de, en] : cases) {
        FollowUpItemList list;
        list.items.resize(count);
        EXPECT_EQ(FollowupService::getFollowupStatusInfo(list, german()).text, de);
        EXPECT_EQ(FollowupService::getFollowupStatusInfo(list, english()).text, en);
    }
}

} // namespace
