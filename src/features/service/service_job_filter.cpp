/*
 * Keeps the jobs of one scope whose number, title or client contains the trimmed search, ignoring
 * case, in their given order.
 */
#include "features/service/service_job_filter.h"

QList<Job> filterServiceJobs(const QList<Job> &jobs, ServiceJobsScope scope, const QString &search) {
    const QString needle = search.trimmed();
    const auto matches = [&needle](const QString &text) { return text.contains(needle, Qt::CaseInsensitive); };
    QList<Job> shown;
    for (const Job &job : jobs) {
        const bool scheduled = job.scheduled == QLatin1String("1");
        // Only a `scheduled` value of exactly "1" counts as scheduled. Anything else, such as "0"
        // or an empty value, belongs to the other scope.
        if (scheduled != (scope == ServiceJobsScope::scheduled))
            continue;
        // An empty or blank search keeps every job of the scope.
        if (!needle.isEmpty() && !matches(job.number()) && !matches(job.jobTitle) && !matches(job.clientName))
            continue;
        shown.append(job);
    }
    return shown;
}
