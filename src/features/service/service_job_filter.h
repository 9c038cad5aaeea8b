#pragma once

#include "models/job.h"

#include <QList>
#include <QString>

// Which of the day's jobs a sub-tab of the service jobs list shows, in the server's order: the
// scheduled ones (`scheduled` exactly "1") or all others, narrowed to those whose number, title
// or client contains the applied search (trimmed, case ignored).
enum class ServiceJobsScope { scheduled, other };

QList<Job> filterServiceJobs(const QList<Job> &jobs, ServiceJobsScope scope, const QString &search);
