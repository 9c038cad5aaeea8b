/*
 * Reads and writes a report part's defect as XML. buildInto writes the element names that fromXml
 * reads, so a defect read from the server can be changed by the editor and sent back.
 */
#include "models/error_detail.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

// The count elements carry no underscore, unlike those of the report part.
ErrorDetail ErrorDetail::fromXml(const pugi::xml_node &node) {
    return {
        .catalogueNumber = childText(node, "cataloguenumber"),
        .errorDescription = childText(node, "errordescription"),
        .countNotOk = childInt64(node, "countnotok"),
        .countReworked = childInt64(node, "countreworked"),
        .countReworkedOk = childInt64(node, "countreworkedok"),
        .countFailed = childInt64(node, "countfailed"),
        .note = childText(node, "note"),
        .isChecked = childFlag(node, "ischecked"),
    };
}

void ErrorDetail::buildInto(XmlBuilder &builder) const {
    // The children are written inside one errordetail element, in the same order fromXml reads
    // them.
    builder.element("errordetail", [&] {
        builder.element("cataloguenumber", catalogueNumber);
        builder.element("errordescription", errorDescription);
        builder.element("countnotok", countNotOk);
        builder.element("countreworked", countReworked);
        builder.element("countreworkedok", countReworkedOk);
        builder.element("countfailed", countFailed);
        builder.element("note", note);
        builder.element("ischecked", isChecked ? "true" : "false");
    });
}

QString ErrorDetail::fullName() const {
    // Both parts are trimmed first: "A12 " with a blank description gives "A12", and two blank
    // parts give an empty text.
    return joinTrimmed(catalogueNumber, errorDescription, u" - ");
}
