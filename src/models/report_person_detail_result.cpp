/*
 * Reads the result key of a time entry from its nested element, copied as it stands.
 */
#include "models/report_person_detail_result.h"

#include "platform/xml/xml_reader.h"

ReportPersonDetailResult ReportPersonDetailResult::fromXml(const pugi::xml_node &node) {
    return {childText(node, "resultkey")};
}
