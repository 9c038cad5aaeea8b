/*
 * Reads an attached document's name and guid from its XML element.
 */
#include "models/stored_file.h"

#include "platform/xml/xml_reader.h"

StoredFile StoredFile::fromXml(const pugi::xml_node &node) {
    return {.name = childText(node, "name"), .guid = childText(node, "guid")};
}
