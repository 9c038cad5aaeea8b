/*
 * Asks for one contact's sales figures. The GUID is the only data element and is not checked, so
 * an empty GUID goes out as an empty contactguid.
 */
#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// A contact's sales figures.
class RequestGetContactSalesStatistics : public ApiRequest {
public:
    explicit RequestGetContactSalesStatistics(QString contactGuid)
        : ApiRequest(RequestType::getContactSalesStatistics), m_contactGuid(std::move(contactGuid)) {}

    void buildData(XmlBuilder &builder) const override { builder.element("contactguid", m_contactGuid); }

private:
    QString m_contactGuid;
};
