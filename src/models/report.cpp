/*
 * Reads a service report's shift and its parts from a response's data element.
 */
#include "models/report.h"

#include "platform/xml/xml_reader.h"

Report Report::fromXml(const pugi::xml_node &data) {
    return {
        .shift = Shift::fromXml(data.child("shift")),
        .parts = childList<ReportPart>(data, "parts", "part"),
    };
}
