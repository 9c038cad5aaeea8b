/*
 * Asks for one activity by GUID; the GUID is the only data element after the envelope's common
 * fields.
 */
#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// One activity with its texts.
class RequestGetActivity : public ApiRequest {
public:
    explicit RequestGetActivity(QString guid)
        : ApiRequest(RequestType::getActivity), m_guid(std::move(guid)) {}

    void buildData(XmlBuilder &builder) const override { builder.element("activityguid", m_guid); }

private:
    QString m_guid;
};
