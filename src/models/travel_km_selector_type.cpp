/*
 * Reads the travel role of a time entry.
 */
#include "models/travel_km_selector_type.h"

#include "platform/xml/xml_reader.h"

TravelKmSelectorType TravelKmSelectorType::fromXml(const pugi::xml_node &node) {
    // Without a key child the default member initializer applies, so the key is "kmc" rather than
    // empty.
    if (!node.child("key"))
        return {};
    return {childText(node, "key")};
}
