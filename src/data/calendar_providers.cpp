/*
 * Keeps the shown calendar month as state, normalised to its first day. It loads that month's
 * appointments and today's jobs through the API services. monthAppointmentsProvider watches the
 * month, so setting a new month reloads the appointments.
 */
#include "data/calendar_providers.h"

#include "data/service_providers.h"
#include "data/session_providers.h"
#include "models/clock.h"

namespace {

QDate firstDayOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

} // namespace

// Starts at the first day of today's month.
CalendarMonth::CalendarMonth() : StateNotifier(firstDayOfMonth(Clock::today())) {
}

void CalendarMonth::set(QDate date) {
    // Normalising makes any two dates in one month produce the same state.
    setState(firstDayOfMonth(date));
}

const Provider<std::shared_ptr<CalendarService>> calendarServiceProvider{
    "calendarServiceProvider",
    [](Ref &ref) { return std::make_shared<CalendarService>(ref.watch(apiClientProvider)); }};

const StateNotifierProvider<CalendarMonth, QDate> calendarMonthProvider{
    "calendarMonthProvider", [](Ref &) { return std::make_shared<CalendarMonth>(); }};

const FutureProvider<QList<Activity>> monthAppointmentsProvider{
    "monthAppointmentsProvider", autoDispose, [](Ref &ref) -> QCoro::Task<QList<Activity>> {
        const QDate month = ref.watch(calendarMonthProvider);
        const std::shared_ptr<CalendarService> service = ref.watch(calendarServiceProvider);
        // The range ends the day before the next month's first day, for example the 1st to the
        // 30th in a 30-day month.
        auto reading = service->loadAppointments(month, month.addMonths(1).addDays(-1));
        co_return co_await reading;
    }};

const FutureProvider<QList<Job>> todaysScheduleProvider{
    "todaysScheduleProvider", autoDispose, [](Ref &ref) -> QCoro::Task<QList<Job>> {
        const std::shared_ptr<JobService> service = ref.watch(jobServiceProvider);
        // Of the lists returned, only jobList's jobsWorkClient() is kept.
        auto reading = service->getJobListEx(Clock::today(), true);
        const JobLists lists = co_await reading;
        co_return lists.jobList.jobsWorkClient();
    }};
