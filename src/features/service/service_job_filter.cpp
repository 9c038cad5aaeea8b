#include "features/service/service_job_filter.h"

QList<Job> filterServiceJobs(const QList<Job> &jobs, ServiceJobsScope scope, const QString &search) {
    const QString needle = search.trimmed().toLower();
    QList<Job> shown;
    for (const Job &job : jobs) {
        const bool scheduled = job.scheduled == QLatin1String("1");
        if (scheduled != (scope == ServiceJobsScope::scheduled))
            continue;
        if (!needle.isEmpty() && !job.number().toLower().contains(needle) && !job.jobTitle.toLower().contains(needle)
            && !job.clientName.toLower().contains(needle))
            continue;
        shown.append(job);
    }
    return shown;
}
