#pragma once

#include "infrastructure/network/api_request.h"

#include <QDate>

// The service report of a job for one day and shift (the shift's number: 1 early, 2 late, 4 night).
class RequestGetReport : public ApiRequest {
public:
    RequestGetReport(qint64 jobId, QDate date, int shift);

    void buildData(XmlBuilder &builder) const override;

private:
    qint64 m_jobId;
    QDate m_date;
    int m_shift;
};
