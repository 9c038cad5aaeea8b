/*
 * Helpers over pugixml nodes for the envelope code and the handlers. Reading goes through
 * innerText: text gathers the text of a named child, integer and flag interpret that text, and at
 * walks a slash-separated path of direct children. Writing goes through the string_view overload
 * of add, to which the other add overloads and addFlag convert their values as decimal or "1"/"0"
 * text.
 */
#include "xml/xml_util.h"

#include "util/text.h"

#include <sstream>

namespace planocloud::xml {

std::string innerText(pugi::xml_node node) {
    // A walk along parent links, not recursion: a posted body may nest elements arbitrarily deep.
    std::string result;
    pugi::xml_node current = node.first_child();
    // Visits the subtree in document order without a call stack. For example, <a>x<b>y</b>z</a>
    // yields "xyz".
    while (current && current != node) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata)
            result += current.value();
        if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        // Climbs until it reaches an ancestor that has a next sibling, or reaches the start node.
        // Because it stops at the start node, the walk never leaves the subtree.
        while (current != node && !current.next_sibling())
            current = current.parent();
        if (current != node)
            current = current.next_sibling();
    }
    return result;
}

std::string text(pugi::xml_node parent, const char *name) {
    return innerText(parent.child(name));
}

pugi::xml_node at(pugi::xml_node parent, std::string_view path) {
    pugi::xml_node node = parent;
    for (const auto &step : text::split(path, '/')) {
        // Empty steps are skipped, so "a//b" and "/a/b/" behave like "a/b", and an empty path
        // returns parent itself.
        if (step.empty())
            continue;
        node = node.child(step.c_str());
        if (!node)
            return {};
    }
    return node;
}

std::int64_t integer(pugi::xml_node parent, const char *name, std::int64_t fallback) {
    // Text that is missing or not a decimal integer gives the fallback. For example, "12" gives
    // 12, while "12a" or "" gives the fallback (0 by default).
    return text::parseInt(text(parent, name)).value_or(fallback);
}

bool flag(pugi::xml_node parent, const char *name) {
    // Case-insensitive and trimmed, so " TRUE " and "1" count as true. Anything else, "yes"
    // included, is false.
    const std::string value = text::lower(text::trim(text(parent, name)));
    return value == "1" || value == "true";
}

pugi::xml_node add(pugi::xml_node parent, const char *name, std::string_view value) {
    pugi::xml_node child = parent.append_child(name);
    // An empty value leaves the element without a text node, so it serialises as <name/>.
    if (!value.empty())
        child.append_child(pugi::node_pcdata).set_value(std::string(value).c_str());
    return child;
}

pugi::xml_node add(pugi::xml_node parent, const char *name, const char *value) {
    return add(parent, name, std::string_view(value));
}

pugi::xml_node add(pugi::xml_node parent, const char *name, std::int64_t value) {
    return add(parent, name, std::to_string(value));
}

pugi::xml_node add(pugi::xml_node parent, const char *name, int value) {
    return add(parent, name, std::to_string(value));
}

pugi::xml_node addFlag(pugi::xml_node parent, const char *name, bool value) {
    return add(parent, name, value ? "1" : "0");
}

std::string serialize(const pugi::xml_document &document) {
    std::ostringstream out;
    // Unlike Reply::toXml, this keeps the declaration pugixml writes by default.
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

} // namespace planocloud::xml
