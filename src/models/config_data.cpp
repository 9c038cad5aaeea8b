/*
 * Reads one pair of `data_key` and `data_value` from a `configdata` element.
 */
#include "models/config_data.h"

#include "platform/xml/xml_reader.h"

ConfigData ConfigData::fromXml(const pugi::xml_node &node) {
    return ConfigData{childText(node, "data_key"), childText(node, "data_value")};
}
