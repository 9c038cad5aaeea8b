/*
 * Builds the request that saves or deletes a work part of a job's report for a day.
 */
#include "infrastructure/network/requests/request_set_report_part.h"

#include "platform/xml/xml_values.h"

RequestSetReportPart::RequestSetReportPart(RecordWriter part, qint64 jobId, QDate date, bool isDeleted)
    : ApiRequest(RequestType::setPlanotimeReportPart), m_part(std::move(part)), m_jobId(jobId), m_date(date),
      m_isDeleted(isDeleted) {
}

void RequestSetReportPart::buildData(XmlBuilder &builder) const {
    // Everything sits inside `request_xml`. The part's own element comes first, then job id, day
    // and delete flag follow as its siblings.
    builder.element("request_xml", [&] {
        m_part.buildInto(builder);
        builder.element("jobid", m_jobId);
        builder.element("date", xmlDay(m_date));
        builder.element("isdeleted", xmlFlag(m_isDeleted));
    });
}
