/*
 * Writes the stored day as the request's only data field, `date`.
 */
#include "infrastructure/network/requests/request_get_planotime_report_person_details.h"

#include "platform/xml/xml_values.h"

void RequestGetPlanotimeReportPersonDetails::buildData(XmlBuilder &builder) const {
    builder.element("date", xmlDay(m_date));
}
