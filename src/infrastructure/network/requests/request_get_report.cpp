/*
 * Builds the request for a job's report on one day and shift.
 */
#include "infrastructure/network/requests/request_get_report.h"

#include "platform/xml/xml_values.h"

RequestGetReport::RequestGetReport(qint64 jobId, QDate date, int shift)
    : ApiRequest(RequestType::getPlanotimeReport), m_jobId(jobId), m_date(date), m_shift(shift) {
}

void RequestGetReport::buildData(XmlBuilder &builder) const {
    builder.element("jobid", m_jobId);
    builder.element("shift", m_shift);
    // Unlike the other day fields in these requests, this one gets a midnight time part appended
    // to the formatted day.
    builder.element("date", xmlDay(m_date) + QStringLiteral("T00:00:00"));
}
