#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>

// The user's time entries between two days; always the non-presence entries only.
class RequestGetPlanotimeReportPersons4DateRange : public ApiRequest {
public:
    RequestGetPlanotimeReportPersons4DateRange(QDate start, QDate end);

    void buildData(XmlBuilder &builder) const override;

private:
    QDate m_start;
    QDate m_end;
};
