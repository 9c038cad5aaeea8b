/*
 * Checks AwaytimesService and FollowupService against the simulated server. It covers listing
 * absences with their vacation balances around a day, filing absence requests, and listing,
 * downloading and confirming follow-up items. Failures here are expected as thrown exceptions:
 * PlanoCloudException for server errors and state changes the server rejects, and
 * DownloadException for a failed download. An answer with code 200 and no content gives empty
 * results.
 */
#include "records_fixture.h"

#include "infrastructure/network/server_exceptions.h"
#include "infrastructure/services/awaytimes_service.h"
#include "infrastructure/services/followup_service.h"
#include "models/away_time_request_option.h"
#include "platform/xml/xml_values.h"

#include <algorithm>

namespace records_testing {
namespace {

class AwaytimesAndFollowupsTest : public RecordsFixture {
protected:
    // Fixed when the fixture is built, so all calls in one test use the same day.
    const QDate today = QDate::currentDate();
    AwaytimesService awaytimes{api};
    FollowupService followups{api};
};

TEST_F(AwaytimesAndFollowupsTest, AbsencesAroundADayWithTheBalances) {
    // The list spans 60 days either side of the given day. From 2025-03-01, 60 days back passes 28
    // February days and 31 January days to 2024-12-31. 60 days forward passes 31 March days to
    // 2025-04-30.
    runTask(awaytimes.getAwayTimeList(QDate(2025, 3, 1)));
    EXPECT_EQ(sentText("GET_ZRWKP_AWAYTIMES", "date1"), "2024-12-31");
    EXPECT_EQ(sentText("GET_ZRWKP_AWAYTIMES", "date2"), "2025-04-30");

    const AwayTimeList current = runTask(awaytimes.getAwayTimeList(today));
    EXPECT_EQ(sentText("GET_ZRWKP_AWAYTIMES", "date1"), xmlDay(today.addDays(-60)));
    EXPECT_EQ(sentText("GET_ZRWKP_AWAYTIMES", "date2"), xmlDay(today.addDays(60)));
    ASSERT_FALSE(current.awayTimes.isEmpty());
    EXPECT_TRUE(std::all_of(current.awayTimes.begin(), current.awayTimes.end(),
                            [](const AwayTime &away) { return !away.date.isEmpty(); }));
    // The list also carries the balances: the vacation left this year is above 0 and a
    // work-account date is set.
    EXPECT_GT(current.vacationRestThisYear, 0);
    EXPECT_FALSE(current.workaccountLastDate.isEmpty());

    sim.faults().failRequest("demo", "GET_ZRWKP_AWAYTIMES", "200", "", 1);
    const AwayTimeList empty = runTask(awaytimes.getAwayTimeList(today));
    EXPECT_TRUE(empty.awayTimes.isEmpty());
    // An empty answer also leaves the vacation balance at 0.
    EXPECT_EQ(empty.vacationRestThisYear, 0);
    sim.faults().failRequest("demo", "GET_ZRWKP_AWAYTIMES", "500", "Fehler", 1);
    EXPECT_THROW(runTask(awaytimes.getAwayTimeList(today)), PlanoCloudException);
}

TEST_F(AwaytimesAndFollowupsTest, AnAbsenceRequestIsFiledOrRefused) {
    // Request options are parsed from the simulator's vacation-category configuration. A missing
    // entry gives an empty string, and the ASSERT below then stops the test.
    const QList<AwayTimeRequestOption> options = parseAwayTimeRequestOptions(
        text(sim.admin().config("demo", "zrwkp.awaytimecategories.vacations").value_or("")), QString(),
        QString());
    ASSERT_FALSE(options.isEmpty());
    const QDate from = today.addDays(30);

    // Files three days starting 30 days ahead, using the first option's group and category id, and
    // expects true.
    EXPECT_TRUE(runTask(awaytimes.sendAwaytimeRequest(options.first().group, options.first().categoryId, from,
                                                      from.addDays(2), QStringLiteral("Familienfeier"))));
    const planocloud::ReceivedRequest request = sent("SET_ZRWKP_AWAYTIMES");
    EXPECT_EQ(text(request.text("date1")), xmlDay(from));
    EXPECT_EQ(text(request.text("date2")), xmlDay(from.addDays(2)));
    EXPECT_EQ(text(request.text("categoryid")), QString::number(options.first().categoryId));
    // The category element reads "holiday", and photodata is sent even though no photo is given.
    EXPECT_EQ(request.text("category"), "holiday");
    EXPECT_EQ(request.text("description"), "Familienfeier");
    EXPECT_TRUE(request.has("photodata"));

    const AwayTimeList after = runTask(awaytimes.getAwayTimeList(from));
    EXPECT_TRUE(std::any_of(after.awayTimes.begin(), after.awayTimes.end(), [&](const AwayTime &away) {
        // The middle day, from+1, lies inside the filed range, so finding it shows the request
        // reached the list.
        return away.date.startsWith(xmlDay(from.addDays(1)));
    }));

    // A category of another group is refused, and that is no failure.
    EXPECT_FALSE(runTask(awaytimes.sendAwaytimeRequest(QStringLiteral("sickness"), options.first().categoryId,
                                                       from, from, QString())));
}

TEST_F(AwaytimesAndFollowupsTest, FollowUpsAreListedDownloadedAndConfirmed) {
    const FollowUpItemList waiting = runTask(followups.getFollowUpList());
    ASSERT_TRUE(sim.lastRequest("GET_ZRWKP_FOLLOWUPLIST").has_value());
    ASSERT_FALSE(waiting.items.isEmpty());
    const FollowUpItemList documents = runTask(followups.getFollowUpFilesList());
    ASSERT_TRUE(sim.lastRequest("GET_ZRWKP_FOLLOWUPLISTFILES").has_value());
    // The files list holds at least as many items as the waiting list.
    EXPECT_GE(documents.items.size(), waiting.items.size());

    const auto toRead =
        std::find_if(waiting.items.begin(), waiting.items.end(), [](const FollowUpItem &item) {
            // The item must be fileshare-typed and waiting to be read, so it has a file to
            // download and a state to confirm.
            return item.followUpState() == FollowUpState::waitingRead &&
                   item.followUpType() == FollowUpType::fileshare;
        });
    ASSERT_NE(toRead, waiting.items.end());
    const QByteArray bytes = runTask(followups.getFollowUpItemBytes(*toRead));
    EXPECT_FALSE(bytes.isEmpty());
    // The download names the item by guid, file name and both version numbers.
    const planocloud::ReceivedRequest download = sent("GET_ZRWKP_FOLLOWUPITEM");
    EXPECT_EQ(text(download.text("guid")), toRead->guid);
    EXPECT_EQ(text(download.text("filename")), toRead->name);
    EXPECT_EQ(text(download.text("version_major")), QString::number(toRead->versionMajor));
    EXPECT_EQ(text(download.text("version_minor")), QString::number(toRead->versionMinor));

    FollowUpItem confirmed = *toRead;
    // confirm() changes the copy, and setFollowUpItem sends it with follow-up state "read".
    confirmed.confirm();
    runTask(followups.setFollowUpItem(confirmed));
    EXPECT_EQ(sentText("SET_ZRWKP_FOLLOWUPITEM", "followupitem/followupstate"), "read");
    const FollowUpItemList after = runTask(followups.getFollowUpList());
    // The confirmed item leaves the waiting list, which shrinks by exactly one.
    EXPECT_EQ(after.items.size(), waiting.items.size() - 1);

    // Confirming it again is a change its state no longer allows.
    EXPECT_THROW(runTask(followups.setFollowUpItem(*toRead)), PlanoCloudException);
    sim.faults().failRequest("demo", "GET_ZRWKP_FOLLOWUPITEM", "404", "Weg", 1);
    EXPECT_THROW(runTask(followups.getFollowUpItemBytes(*toRead)), DownloadException);
    sim.faults().failRequest("demo", "GET_ZRWKP_FOLLOWUPLIST", "200", "", 1);
    EXPECT_TRUE(runTask(followups.getFollowUpList()).items.isEmpty());
}

} // namespace
} // namespace records_testing
