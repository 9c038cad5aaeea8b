/*
 * Service-section providers. The report, job and file services are built on the app-wide API
 * client. ServiceDate holds the shown day, starting at Clock::today(). serviceJobsProvider watches
 * the service and that day, reads the job lists for the day and keeps only the main job list.
 */
#include "data/service_providers.h"

#include "data/session_providers.h"
#include "models/clock.h"

// Clock::today() is read when the notifier is created, not again later.
ServiceDate::ServiceDate() : StateNotifier(Clock::today()) {
}

const Provider<std::shared_ptr<ReportService>> reportServiceProvider{
    "reportServiceProvider",
    [](Ref &ref) { return std::make_shared<ReportService>(ref.watch(apiClientProvider)); }};

const Provider<std::shared_ptr<JobService>> jobServiceProvider{
    "jobServiceProvider",
    [](Ref &ref) { return std::make_shared<JobService>(ref.watch(apiClientProvider)); }};

const Provider<std::shared_ptr<FileStorageService>> fileStorageServiceProvider{
    "fileStorageServiceProvider",
    [](Ref &ref) { return std::make_shared<FileStorageService>(ref.watch(apiClientProvider)); }};

const StateNotifierProvider<ServiceDate, QDate> serviceDateProvider{
    "serviceDateProvider", [](Ref &) { return std::make_shared<ServiceDate>(); }};

const FutureProvider<QList<Job>> serviceJobsProvider{
    "serviceJobsProvider", autoDispose, [](Ref &ref) -> QCoro::Task<QList<Job>> {
        const std::shared_ptr<JobService> service = ref.watch(jobServiceProvider);
        auto reading = service->getJobListEx(ref.watch(serviceDateProvider), false);
        const JobLists lists = co_await reading;
        // Only jobList.jobs is returned; the other parts of JobLists are dropped.
        co_return lists.jobList.jobs;
    }};
