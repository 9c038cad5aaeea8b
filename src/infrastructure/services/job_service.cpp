/*
 * Job list calls on the shared ApiClient, each parsed into JobLists by readJobLists. The
 * per-client call keeps only the jobs of the main list. The day call returns everything, with
 * schedule information requested. The single-job call asks for today's list filtered to one id,
 * with parts, and keeps its first job.
 */
#include "infrastructure/services/job_service.h"

#include "infrastructure/network/requests/request_get_job_list.h"
#include "infrastructure/network/requests/request_get_job_list_4_object.h"
#include "models/clock.h"

namespace {

JobLists readJobLists(const ApiResponse &response) {
    const DataElement data = response.dataElement();
    // An answer without a data element gives default JobLists rather than an error.
    return data ? JobLists::fromXml(data.node()) : JobLists{};
}

} // namespace

QCoro::Task<QList<Job>> JobService::getJobList4Object(QString jobType, QString clientGuid) const {
    return m_api->sendAndRead(
        RequestGetJobList4Object(std::move(jobType), std::move(clientGuid)),
        [](const ApiResponse &response) { return readJobLists(response).jobList.jobs; });
}

QCoro::Task<JobLists> JobService::getJobListEx(QDate date, bool isOnlyScheduled) const {
    return m_api->sendAndRead(
        RequestGetJobList(date, {.isOnlyScheduled = isOnlyScheduled, .isWithScheduleInfo = true}),
        readJobLists);
}

QCoro::Task<std::optional<Job>> JobService::getJob4Service(qint64 jobId) const {
    const JobListOptions options{.filterJobId = jobId, .isWithParts = true, .isWithScheduleInfo = true};
    return m_api->sendAndRead(RequestGetJobList(Clock::today(), options),
                              [](const ApiResponse &response) -> std::optional<Job> {
                                  const QList<Job> jobs = readJobLists(response).jobList.jobs;
                                  // An id the server does not list gives an empty list and so
                                  // std::nullopt; if several jobs come back, only the first is
                                  // kept.
                                  return jobs.isEmpty() ? std::nullopt : std::optional(jobs.first());
                              });
}
