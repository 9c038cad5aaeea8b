/*
 * Request for one day's time entries. The constructor fixes the request type and keeps the day
 * that buildData writes.
 */
#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>

// The user's time entries of one day.
class RequestGetPlanotimeReportPersonDetails : public ApiRequest {
public:
    explicit RequestGetPlanotimeReportPersonDetails(QDate date)
        : ApiRequest(RequestType::getPlanotimeReportPersonsDetails), m_date(date) {}

    void buildData(XmlBuilder &builder) const override;

private:
    QDate m_date;
};
