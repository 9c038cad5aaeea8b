#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

#include <QDate>

// Saves (or deletes) a work part of a job's report for a day; the record writes its `reportpart`
// element.
class RequestSetReportPart : public ApiRequest {
public:
    RequestSetReportPart(RecordWriter part, qint64 jobId, QDate date, bool isDeleted = false);

    void buildData(XmlBuilder &builder) const override;

private:
    RecordWriter m_part;
    qint64 m_jobId;
    QDate m_date;
    bool m_isDeleted;
};
