/*
 * Collects the service types of a response through childList, reading one ReportPersonDetailType
 * per item.
 */
#include "models/report_person_detail_type_list.h"

#include "platform/xml/xml_reader.h"

ReportPersonDetailTypeList ReportPersonDetailTypeList::fromXml(const pugi::xml_node &data) {
    return {childList<ReportPersonDetailType>(data, "detailtypes", "detailtype")};
}
