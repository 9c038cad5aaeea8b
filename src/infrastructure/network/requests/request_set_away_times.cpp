/*
 * Builds an absence request from the group key, category, day range and description given to the
 * constructor.
 */
#include "infrastructure/network/requests/request_set_away_times.h"

#include "platform/xml/xml_values.h"

RequestSetAwayTimes::RequestSetAwayTimes(QString groupKey, qint64 categoryId, QDate from, QDate to,
                                         QString description)
    : ApiRequest(RequestType::setAwayTimes), m_groupKey(std::move(groupKey)), m_categoryId(categoryId),
      m_from(from), m_to(to), m_description(std::move(description)) {
}

void RequestSetAwayTimes::buildData(XmlBuilder &builder) const {
    // `date1` and `date2` carry the first and last day of the range. `photodata` is always sent
    // empty.
    builder.element("date1", xmlDay(m_from));
    builder.element("date2", xmlDay(m_to));
    // Both identifiers go out: `categoryid` holds the number and `category` holds the group key
    // text.
    builder.element("categoryid", m_categoryId);
    builder.element("category", m_groupKey);
    builder.element("description", m_description);
    builder.element("photodata", QString());
}
