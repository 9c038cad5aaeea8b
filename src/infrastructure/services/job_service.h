#pragma once

// Job lists: a contact's jobs or offers, the user's jobs of a day, and one job with its parts.
// A refusal raises PlanoCloudException; transport failures pass through.

#include "infrastructure/network/api_client.h"
#include "models/job.h"
#include "models/job_lists.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class JobService {
public:
    explicit JobService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // The jobs ("job") or offers ("offer") of a client.
    QCoro::Task<QList<Job>> getJobList4Object(QString jobType, QString clientGuid) const;
    // The user's jobs of the day with their schedule information.
    QCoro::Task<JobLists> getJobListEx(QDate date, bool isOnlyScheduled) const;
    // One job as of today, with its parts; none when the server does not list it.
    QCoro::Task<std::optional<Job>> getJob4Service(qint64 jobId) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
