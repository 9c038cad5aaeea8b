/*
 * Builds the request for the user's time entries between two days, sending both days and two fixed
 * filter flags.
 */
#include "infrastructure/network/requests/request_get_planotime_report_persons_4_date_range.h"

#include "platform/xml/xml_values.h"

RequestGetPlanotimeReportPersons4DateRange::RequestGetPlanotimeReportPersons4DateRange(QDate start, QDate end)
    : ApiRequest(RequestType::getPlanotimeReportPersons4DateRange), m_start(start), m_end(end) {
}

void RequestGetPlanotimeReportPersons4DateRange::buildData(XmlBuilder &builder) const {
    builder.element("datestart", xmlDay(m_start));
    builder.element("dateend", xmlDay(m_end));
    // The flags never depend on the caller: presence-only is always "0" and non-presence-only is
    // always "1".
    builder.element("ispresenceonly", "0");
    builder.element("isnonpresenceonly", "1");
}
