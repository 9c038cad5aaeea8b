#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>

// The user's absences between two days.
class RequestGetAwayTimes : public ApiRequest {
public:
    RequestGetAwayTimes(QDate from, QDate to);

    void buildData(XmlBuilder &builder) const override;

private:
    QDate m_from;
    QDate m_to;
};
