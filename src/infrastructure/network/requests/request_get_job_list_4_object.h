/*
 * Asks for one client's jobs of a given job type. Both values are sent as given, jobtype before
 * clientguid, and no other data elements follow.
 */
#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// The jobs of one client of a job type.
class RequestGetJobList4Object : public ApiRequest {
public:
    RequestGetJobList4Object(QString jobType, QString clientGuid)
        : ApiRequest(RequestType::getJobs4Object), m_jobType(std::move(jobType)),
          m_clientGuid(std::move(clientGuid)) {}

    void buildData(XmlBuilder &builder) const override {
        builder.element("jobtype", m_jobType);
        builder.element("clientguid", m_clientGuid);
    }

private:
    QString m_jobType;
    QString m_clientGuid;
};
