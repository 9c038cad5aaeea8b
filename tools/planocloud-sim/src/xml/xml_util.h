#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// Reading follows the protocol's conventions: a field is the inner text of the first direct
// child of its name (empty when missing), integers are trimmed decimals, flags are "1"/"true".
namespace planocloud::xml {

// The concatenated text of every descendant, entities decoded, not trimmed.
std::string innerText(pugi::xml_node node);
std::string text(pugi::xml_node parent, const char *name);
// The element at a path of direct children separated by "/"; an empty node when missing.
pugi::xml_node at(pugi::xml_node parent, std::string_view path);
std::int64_t integer(pugi::xml_node parent, const char *name, std::int64_t fallback = 0);
bool flag(pugi::xml_node parent, const char *name);

// Appends a child element with text content and returns it.
pugi::xml_node add(pugi::xml_node parent, const char *name, std::string_view value);
pugi::xml_node add(pugi::xml_node parent, const char *name, const char *value);
pugi::xml_node add(pugi::xml_node parent, const char *name, std::int64_t value);
pugi::xml_node add(pugi::xml_node parent, const char *name, int value);
pugi::xml_node addFlag(pugi::xml_node parent, const char *name, bool value);

// Serialises a document without indentation, with the XML declaration.
std::string serialize(const pugi::xml_document &document);

} // namespace planocloud::xml
