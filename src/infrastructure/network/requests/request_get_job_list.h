#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>

struct JobListOptions {
    qint64 filterJobId = 0;
    bool isOnlyScheduled = false;
    bool isWithParts = false;
    bool isWithScheduleInfo = false;
};

// The user's jobs as of a day, optionally one job only, scheduled ones only, with parts or with
// their schedule.
class RequestGetJobList : public ApiRequest {
public:
    explicit RequestGetJobList(QDate date, JobListOptions options = {})
        : ApiRequest(RequestType::getJobList), m_date(date), m_options(options) {}

    void buildData(XmlBuilder &builder) const override;

private:
    QDate m_date;
    JobListOptions m_options;
};
