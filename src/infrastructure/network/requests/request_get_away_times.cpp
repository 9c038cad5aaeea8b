/*
 * Asks for absences between two days, sent as date1 and date2 in the form xmlDay produces; their
 * order is not checked.
 */
#include "infrastructure/network/requests/request_get_away_times.h"

#include "platform/xml/xml_values.h"

RequestGetAwayTimes::RequestGetAwayTimes(QDate from, QDate to)
    : ApiRequest(RequestType::getAwayTimes), m_from(from), m_to(to) {
}

void RequestGetAwayTimes::buildData(XmlBuilder &builder) const {
    builder.element("date1", xmlDay(m_from));
    builder.element("date2", xmlDay(m_to));
}
