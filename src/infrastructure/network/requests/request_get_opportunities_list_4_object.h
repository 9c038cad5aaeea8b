/*
 * Asks for the opportunities of one contact. The GUID given to the constructor is kept and written
 * as the request's single `contactguid` element.
 */
#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// The opportunities of one contact.
class RequestGetOpportunitiesList4Object : public ApiRequest {
public:
    explicit RequestGetOpportunitiesList4Object(QString contactGuid)
        : ApiRequest(RequestType::getOpportunities4Object), m_contactGuid(std::move(contactGuid)) {}

    void buildData(XmlBuilder &builder) const override { builder.element("contactguid", m_contactGuid); }

private:
    QString m_contactGuid;
};
