/*
 * Builds the request for the time-entry types of a job and day. It writes the job id, the day, the
 * mode and an always-empty `disabletypes` element, in that order.
 */
#include "infrastructure/network/requests/request_get_plano_time_detail_types.h"

#include "platform/xml/xml_values.h"

RequestGetPlanoTimeDetailTypes::RequestGetPlanoTimeDetailTypes(QDate date, qint64 jobId, QString mode)
    : ApiRequest(RequestType::getPlanotimeDetailTypes), m_date(date), m_jobId(jobId),
      m_mode(std::move(mode)) {
}

void RequestGetPlanoTimeDetailTypes::buildData(XmlBuilder &builder) const {
    builder.element("jobid", m_jobId);
    builder.element("date", xmlDay(m_date));
    builder.element("mode", m_mode);
    builder.element("disabletypes", QString());
}
