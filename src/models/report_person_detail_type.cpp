/*
 * Reads a service type from its XML element, copying key, name, editor markers and the value's
 * format and suffix as plain text. The header's marker checks then search editorType.
 */
#include "models/report_person_detail_type.h"

#include "platform/xml/xml_reader.h"

ReportPersonDetailType ReportPersonDetailType::fromXml(const pugi::xml_node &node) {
    return {
        .key = childText(node, "key"),
        .name = childText(node, "name"),
        .editorType = childText(node, "editortype"),
        .editValueFormat = childText(node, "editvalueformatstring"),
        .editValueSuffix = childText(node, "editvalueformatstringsuffix"),
    };
}
