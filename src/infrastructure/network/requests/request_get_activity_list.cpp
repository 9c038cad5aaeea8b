/*
 * Builds both activity-list requests, which share one private constructor. The plain form filters
 * by activity type numbers and leaves the object fields blank. The per-contact form from forObject
 * sends type getActivities4Object with objecttype "contact", no type numbers and default options.
 */
#include "infrastructure/network/requests/request_get_activity_list.h"

#include "platform/xml/xml_values.h"

RequestGetActivityList::RequestGetActivityList(QList<int> activityTypes, bool isAll,
                                               ActivityListOptions options)
    : RequestGetActivityList(RequestType::getActivities, std::move(activityTypes), isAll, std::move(options),
                             QString(), QString()) {
}

RequestGetActivityList::RequestGetActivityList(RequestType type, QList<int> activityTypes, bool isAll,
                                               ActivityListOptions options, QString objectType,
                                               QString objectGuid)
    : ApiRequest(type), m_activityTypes(std::move(activityTypes)), m_isAll(isAll),
      m_options(std::move(options)), m_objectType(std::move(objectType)),
      m_objectGuid(std::move(objectGuid)) {
}

RequestGetActivityList RequestGetActivityList::forObject(QString contactGuid) {
    return RequestGetActivityList(RequestType::getActivities4Object, {}, false, {}, QStringLiteral("contact"),
                                  std::move(contactGuid));
}

void RequestGetActivityList::buildData(XmlBuilder &builder) const {
    builder.element("objecttype", m_objectType);
    // rsysobjectid is written as "0" in both forms.
    builder.element("rsysobjectid", "0");
    builder.element("objectguid", m_objectGuid);
    builder.element("activitytypes", [&] {
        // Each type number becomes its own activitytype element wrapping a key, so types {3, 7}
        // give two activitytype children. An empty list leaves activitytypes without children.
        for (const int type : m_activityTypes)
            builder.element("activitytype", [&] { builder.element("key", type); });
    });
    builder.element("isall", xmlFlag(m_isAll));
    builder.element("top", m_options.top);
    builder.element("listfilter", [&] { builder.element("state", m_options.listFilterState); });
    builder.element("startdate",
                    m_options.startDate ? xmlDay(*m_options.startDate) : QStringLiteral("1900-01-01"));
    builder.element("enddate", m_options.endDate ? xmlDay(*m_options.endDate) : QStringLiteral("2999-01-01"));
}
