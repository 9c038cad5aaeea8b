/*
 * Collects the overview rows of a response, reading each one with ReportPerson::fromXml.
 */
#include "models/report_persons_day_list.h"

#include "platform/xml/xml_reader.h"

ReportPersonsDayList ReportPersonsDayList::fromXml(const pugi::xml_node &data) {
    return {childList<ReportPerson>(data, "reportpersons", "reportperson")};
}
