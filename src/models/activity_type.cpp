/*
 * Reads an activity type, which holds only its numeric `key` child.
 */
#include "models/activity_type.h"

#include "platform/xml/xml_reader.h"

ActivityType ActivityType::fromXml(const pugi::xml_node &node) {
    return {childInt64(node, "key")};
}
