/*
 * Asks for the jobs as of one day, with the three option flags converted by xmlFlag.
 * isonlywithparts is always "0" and objectbasetype always "job".
 */
#include "infrastructure/network/requests/request_get_job_list.h"

#include "platform/xml/xml_values.h"

void RequestGetJobList::buildData(XmlBuilder &builder) const {
    builder.element("currentdate", xmlDay(m_date));
    builder.element("isonlyscheduled", xmlFlag(m_options.isOnlyScheduled));
    builder.element("iswithscheduleinfo", xmlFlag(m_options.isWithScheduleInfo));
    builder.element("iswithparts", xmlFlag(m_options.isWithParts));
    builder.element("isonlywithparts", "0");
    builder.element("filterjobid", m_options.filterJobId);
    builder.element("objectbasetype", "job");
}
