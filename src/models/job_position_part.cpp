/*
 * Reads a job part, with the defects allowed for it, from XML, and finds a part in a list by GUID.
 */
#include "models/job_position_part.h"

#include "platform/xml/xml_reader.h"

JobPositionPart JobPositionPart::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .partNumber1 = childText(node, "partnumber1"),
        .partNumber2 = childText(node, "partnumber2"),
        .description = childText(node, "description"),
        .errorDetails = childList<JobErrorDetail>(node, "errordetails", "errordetail"),
    };
}

// Linear search that returns a copy of the first match. Unlike PersonGroup::getBindable it has no
// fallback, so an unknown GUID gives none.
std::optional<JobPositionPart> JobPositionPart::getBindable(const QString &guid,
                                                            const QList<JobPositionPart> &parts) {
    for (const JobPositionPart &part : parts) {
        if (part.guid == guid)
            return part;
    }
    return std::nullopt;
}
