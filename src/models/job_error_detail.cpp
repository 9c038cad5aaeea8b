/*
 * Reads a catalogue defect from its XML node and labels it for display by number and description.
 */
#include "models/job_error_detail.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

JobErrorDetail JobErrorDetail::fromXml(const pugi::xml_node &node) {
    return {
        .catalogueNumber = childText(node, "cataloguenumber"),
        .errorDescription = childText(node, "errordescription"),
    };
}

QString JobErrorDetail::displayName() const {
    return joinTrimmed(catalogueNumber, errorDescription, u" - ");
}
