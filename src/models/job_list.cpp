/*
 * Reads the job list of a response and splits it by kind: presence cost carriers, all other jobs,
 * and those other jobs that are not internal. All three views go through one filter that keeps
 * list order.
 */
#include "models/job_list.h"

#include "platform/xml/xml_reader.h"

#include <algorithm>

namespace {

template<typename Keep> QList<Job> filtered(const QList<Job> &jobs, Keep keep) {
    // Most days offer only one kind: the list is then shared, not copied job by job.
    if (std::all_of(jobs.begin(), jobs.end(), keep))
        return jobs;
    QList<Job> kept;
    for (const Job &job : jobs) {
        if (keep(job))
            kept.append(job);
    }
    return kept;
}

} // namespace

JobList JobList::fromXml(const pugi::xml_node &data) {
    return {childList<Job>(data, "joblist", "job")};
}

QList<Job> JobList::jobsPresence() const {
    return filtered(jobs, [](const Job &job) { return job.isPresence == 1; });
}

QList<Job> JobList::jobsWork() const {
    return filtered(jobs, [](const Job &job) { return job.isPresence != 1; });
}

QList<Job> JobList::jobsWorkClient() const {
    // Both flags are compared with 1, so any other value, such as 0 or 2, counts as not presence
    // and not internal.
    return filtered(jobs, [](const Job &job) { return job.isPresence != 1 && job.isInternal != 1; });
}
