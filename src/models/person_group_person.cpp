/*
 * Reads one employee entry of an activity from XML, keeping the scheduled flag as text.
 */
#include "models/person_group_person.h"

#include "platform/xml/xml_reader.h"

PersonGroupPerson PersonGroupPerson::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .id = childInt64(node, "id"),
        .name = childText(node, "name"),
        .scheduled = childText(node, "scheduled"),
    };
}
