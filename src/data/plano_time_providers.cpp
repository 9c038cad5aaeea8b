/*
 * Provides the time-recording data: a service on the shared API client, three auto-disposed lists
 * (today's entries, a chosen day's entries, a chosen week's rows) and a flag from the downloaded
 * configuration. The day and week lists watch their state notifiers, so changing the date fetches
 * again; today's list reads the clock each time it is built. invalidatePlanoTimeData forces all
 * three lists to be fetched anew.
 */
#include "data/plano_time_providers.h"

#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "models/clock.h"

// Both notifiers start at the clock's day; their providers are not auto-disposed, so a chosen day
// stays while the container lives.
PlanoSelectedDate::PlanoSelectedDate() : StateNotifier(Clock::today()) {
}

WorktimeWeek::WorktimeWeek() : StateNotifier(Clock::today()) {
}

const Provider<std::shared_ptr<PlanoTimeService>> planoTimeServiceProvider{
    "planoTimeServiceProvider",
    [](Ref &ref) { return std::make_shared<PlanoTimeService>(ref.watch(apiClientProvider)); }};

const FutureProvider<ReportPersonsDetailList> todaysPlanoTimeProvider{
    "todaysPlanoTimeProvider", autoDispose, [](Ref &ref) -> QCoro::Task<ReportPersonsDetailList> {
        const std::shared_ptr<PlanoTimeService> service = ref.watch(planoTimeServiceProvider);
        // The date is read when the value is built, not watched, so an open list keeps its day
        // past midnight until it is invalidated or built again.
        auto reading = service->getReportPersonsDetailsList(Clock::today());
        co_return co_await reading;
    }};

const StateNotifierProvider<PlanoSelectedDate, QDate> planoSelectedDateProvider{
    "planoSelectedDateProvider", [](Ref &) { return std::make_shared<PlanoSelectedDate>(); }};

const FutureProvider<ReportPersonsDetailList> planoForSelectedDateProvider{
    "planoForSelectedDateProvider", autoDispose, [](Ref &ref) -> QCoro::Task<ReportPersonsDetailList> {
        const std::shared_ptr<PlanoTimeService> service = ref.watch(planoTimeServiceProvider);
        auto reading = service->getReportPersonsDetailsList(ref.watch(planoSelectedDateProvider));
        co_return co_await reading;
    }};

const StateNotifierProvider<WorktimeWeek, QDate> worktimeWeekProvider{
    "worktimeWeekProvider", [](Ref &) { return std::make_shared<WorktimeWeek>(); }};

const FutureProvider<ReportPersonsDayList> worktimePersonsProvider{
    "worktimePersonsProvider", autoDispose, [](Ref &ref) -> QCoro::Task<ReportPersonsDayList> {
        const std::shared_ptr<PlanoTimeService> service = ref.watch(planoTimeServiceProvider);
        // Passes the held day itself, not a week start; the service gets whichever day of the week
        // the notifier holds.
        auto reading = service->getReportPersonsDayList(ref.watch(worktimeWeekProvider));
        co_return co_await reading;
    }};

const Provider<bool> allowNewPlanoTimeProvider{
    "allowNewPlanoTimeProvider", [](Ref &ref) {
        const AsyncValue<ConfigStore> config = ref.watch(configStoreProvider);
        // While the configuration is loading or has failed, hasValue is false and so is the flag;
        // a present entry counts only for "1" or "true".
        return config.hasValue() && config.value().getBool(QStringLiteral("zr.zrwkp.planotime.allownew"));
    }};

void invalidatePlanoTimeData(ProviderContainer &container) {
    container.invalidate(todaysPlanoTimeProvider);
    container.invalidate(planoForSelectedDateProvider);
    container.invalidate(worktimePersonsProvider);
}
