/*
 * Drives the app's data providers through a ProviderContainer whose API client is replaced by the
 * fixture's logged-in one, and checks which requests reach the simulated server. Each test keeps a
 * provider alive with watched(), waits for its load with settled(), and then inspects the last
 * recorded request's fields with sentText or counts requests with sentCount. Changing a date
 * through a provider's notifier, or invalidating, makes the watched list provider load again.
 * Tests settle after every change so that the last recorded request of a type is the one that
 * change caused.
 */
#include "records_fixture.h"

#include "data/awaytimes_providers.h"
#include "data/calendar_providers.h"
#include "data/followup_providers.h"
#include "data/plano_time_providers.h"
#include "data/service_providers.h"
#include "data/session_providers.h"
#include "platform/xml/xml_values.h"

#include <algorithm>

namespace records_testing {
namespace {

// The providers of the time-recording, service, absence and follow-up screens, over the
// fixture's logged-in client.
class FeatureProvidersTest : public RecordsFixture {
protected:
    // Done in the constructor, before any test reads a provider, so that every provider that reads
    // apiClientProvider gets the fixture's `api` rather than a client of its own.
    FeatureProvidersTest() { container.overrideWith(apiClientProvider, api); }

    // Keeps a value that is dropped when unwatched alive, as a screen would.
    template<typename Source> ProviderSubscription watched(const Source &source) {
        // The listener ignores every value. Only the returned subscription matters: it holds the
        // provider, so the caller must keep it in a named variable for as long as later loads are
        // expected.
        return container.listen(source, [](const auto &) {});
    }

    template<typename T> T settled(const FutureProvider<T> &provider) {
        // Reads the future the provider exposes at the time of the call and runs it to completion,
        // so calling this right after a date change waits for the reload with the new date.
        return runTask(container.read(provider.future()));
    }

    int sentCount(const std::string &requestType) const { return sim.requestCount(requestType); }

    // Taken once when the fixture is built, so every xmlDay(today) comparison in a test refers to
    // the same date.
    const QDate today = QDate::currentDate();
    ProviderContainer container;
};

TEST_F(FeatureProvidersTest, TheSelectedDayAndTheWeekReloadTheirEntries) {
    const ProviderSubscription day = watched(planoForSelectedDateProvider);
    settled(planoForSelectedDateProvider);
    // Before any date is set, the selected day defaults to the current date.
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "date"), xmlDay(today));

    container.read(planoSelectedDateProvider.notifier())->set(QDate(2025, 3, 14));
    settled(planoForSelectedDateProvider);
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "date"), "2025-03-14");

    // One change at a time: requests under way at once may reach the server in any order.
    container.read(worktimeWeekProvider.notifier())->set(QDate(2025, 3, 14));
    // The week is set before subscribing, so the first load already asks for the chosen week.
    const ProviderSubscription week = watched(worktimePersonsProvider);
    settled(worktimePersonsProvider);
    // 2025-03-14 is a Friday, so its week starts on Monday 2025-03-10.
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE", "datestart"), "2025-03-10");
    container.read(worktimeWeekProvider.notifier())->shiftWeeks(-2);
    settled(worktimePersonsProvider);
    // shiftWeeks(-2) moves the held date back 14 days, from 2025-03-14 to 2025-02-28. That
    // Friday's week runs from Monday 2025-02-24 to Sunday 2025-03-02, the two bounds checked next.
    EXPECT_EQ(container.read(worktimeWeekProvider), QDate(2025, 2, 28));
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE", "datestart"), "2025-02-24");
    EXPECT_EQ(sentText("GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE", "dateend"), "2025-03-02");
}

TEST_F(FeatureProvidersTest, InvalidatingReloadsEveryTimeRecordingList) {
    const ProviderSubscription todays = watched(todaysPlanoTimeProvider);
    const ProviderSubscription day = watched(planoForSelectedDateProvider);
    const ProviderSubscription week = watched(worktimePersonsProvider);
    settled(todaysPlanoTimeProvider);
    settled(planoForSelectedDateProvider);
    settled(worktimePersonsProvider);
    // Today's list and the selected-day list each send their own details request, even though both
    // ask for today, which gives two requests.
    EXPECT_EQ(sentCount("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 2);
    EXPECT_EQ(sentCount("GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE"), 1);

    // A single call must reach all three lists: the counts below go from 2 to 4 and from 1 to 2.
    invalidatePlanoTimeData(container);
    const ReportPersonsDetailList entries = settled(todaysPlanoTimeProvider);
    settled(planoForSelectedDateProvider);
    settled(worktimePersonsProvider);
    EXPECT_EQ(sentCount("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS"), 4);
    EXPECT_EQ(sentCount("GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE"), 2);
    EXPECT_FALSE(entries.details.isEmpty());
}

TEST_F(FeatureProvidersTest, TheServiceDaysJobs) {
    const ProviderSubscription jobs = watched(serviceJobsProvider);
    EXPECT_FALSE(settled(serviceJobsProvider).isEmpty());
    EXPECT_EQ(sentText("GET_ZRWKP_JOBLIST", "currentdate"), xmlDay(today));
    // The service-day job list asks for all jobs, not only scheduled ones, which sets the flag to
    // "0".
    EXPECT_EQ(sentText("GET_ZRWKP_JOBLIST", "isonlyscheduled"), "0");

    container.read(serviceDateProvider.notifier())->set(today.addDays(1));
    settled(serviceJobsProvider);
    // Setting serviceDateProvider reloads the watched job list, and the new request carries the
    // new date.
    EXPECT_EQ(sentText("GET_ZRWKP_JOBLIST", "currentdate"), xmlDay(today.addDays(1)));
}

TEST_F(FeatureProvidersTest, TodaysScheduleListsOnlyScheduledClientJobs) {
    const ProviderSubscription schedule = watched(todaysScheduleProvider);
    const QList<Job> jobs = settled(todaysScheduleProvider);
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_JOBLIST");
    EXPECT_EQ(text(request.text("currentdate")), xmlDay(today));
    EXPECT_EQ(request.text("isonlyscheduled"), "1");
    EXPECT_EQ(request.text("iswithscheduleinfo"), "1");
    // Asserted first so that the all_of check below cannot pass on an empty list.
    ASSERT_FALSE(jobs.isEmpty());
    EXPECT_TRUE(std::all_of(jobs.begin(), jobs.end(),
                            [](const Job &job) { return job.isPresence != 1 && job.isInternal != 1; }));
}

TEST_F(FeatureProvidersTest, TheCalendarMonthIsHeldAsItsFirstDay) {
    // With nothing set, the month is held as the first day of the current month.
    EXPECT_EQ(container.read(calendarMonthProvider), QDate(today.year(), today.month(), 1));
    container.read(calendarMonthProvider.notifier())->set(QDate(2024, 2, 29));
    // Any day is stored as the first of its month: 2024-02-29 becomes 2024-02-01.
    EXPECT_EQ(container.read(calendarMonthProvider), QDate(2024, 2, 1));
}

TEST_F(FeatureProvidersTest, AbsencesPerMonthAroundItsFifteenth) {
    runTask(container.read(awayTimesProvider(QDate(2025, 5, 1)).future()));
    // For May 2025 the sent range is 60 days on either side of 2025-05-15: 2025-05-15 minus 60
    // days is 2025-03-16, and plus 60 days is 2025-07-14.
    EXPECT_EQ(sentText("GET_ZRWKP_AWAYTIMES", "date1"), "2025-03-16");
    EXPECT_EQ(sentText("GET_ZRWKP_AWAYTIMES", "date2"), "2025-07-14");

    // Cached until the family is invalidated.
    runTask(container.read(awayTimesProvider(QDate(2025, 5, 1)).future()));
    // The provider is not watched here, yet the second read with the same month sends nothing new.
    EXPECT_EQ(sentCount("GET_ZRWKP_AWAYTIMES"), 1);
    // Invalidating the whole family, not one argument's instance, forces the next read of that
    // month to ask again.
    container.invalidate(awayTimesProvider);
    runTask(container.read(awayTimesProvider(QDate(2025, 5, 1)).future()));
    EXPECT_EQ(sentCount("GET_ZRWKP_AWAYTIMES"), 2);
}

TEST_F(FeatureProvidersTest, FollowUpsAndDocuments) {
    const ProviderSubscription followups = watched(followupListProvider);
    const ProviderSubscription documents = watched(documentsProvider);
    EXPECT_FALSE(settled(followupListProvider).items.isEmpty());
    EXPECT_FALSE(settled(documentsProvider).items.isEmpty());
    // Watching and then settling each list costs exactly one request per list.
    EXPECT_EQ(sentCount("GET_ZRWKP_FOLLOWUPLIST"), 1);
    EXPECT_EQ(sentCount("GET_ZRWKP_FOLLOWUPLISTFILES"), 1);
}

} // namespace
} // namespace records_testing
