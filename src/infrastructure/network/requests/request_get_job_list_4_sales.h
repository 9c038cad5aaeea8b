#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// The sales list of jobs ("job") or offers ("offer"), narrowed by a search text.
class RequestGetJobList4Sales : public ApiRequest {
public:
    RequestGetJobList4Sales(QString jobType, QString filter)
        : ApiRequest(RequestType::getJobs4Sales), m_jobType(std::move(jobType)), m_filter(std::move(filter)) {
    }

    void buildData(XmlBuilder &builder) const override {
        builder.element("jobtype", m_jobType);
        builder.element("filter", m_filter);
    }

private:
    QString m_jobType;
    QString m_filter;
};
