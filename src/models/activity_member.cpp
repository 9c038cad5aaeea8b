/*
 * Reads and writes an activity member's six fields. buildFields writes the same element names that
 * fromXml reads and leaves the enclosing element to its caller.
 */
#include "models/activity_member.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

ActivityMember ActivityMember::fromXml(const pugi::xml_node &node) {
    return {
        .memberGuid = childText(node, "memberguid"),
        .memberType = childInt64(node, "membertype"),
        .objectType = childText(node, "objecttype"),
        .objectId = childInt64(node, "objectid"),
        .objectGuid = childText(node, "objectguid"),
        .memberName = childText(node, "displayname"),
    };
}

// Writes no wrapper element, so Activity::buildInto can put the same fields inside either an
// `owner` or a `regarding` element.
void ActivityMember::buildFields(XmlBuilder &builder) const {
    builder.element("memberguid", memberGuid);
    builder.element("membertype", memberType);
    builder.element("objecttype", objectType);
    builder.element("objectid", objectId);
    builder.element("objectguid", objectGuid);
    builder.element("displayname", memberName);
}

// Checks the display name with hasText rather than isEmpty.
bool ActivityMember::hasName() const {
    return hasText(memberName);
}
