#include "xml/xml_util.h"

#include "util/text.h"

#include <sstream>

namespace planocloud::xml {

std::string innerText(pugi::xml_node node) {
    std::string result;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            result += child.value();
        else if (child.type() == pugi::node_element)
            result += innerText(child);
    }
    return result;
}

std::string text(pugi::xml_node parent, const char *name) {
    return innerText(parent.child(name));
}

pugi::xml_node at(pugi::xml_node parent, std::string_view path) {
    pugi::xml_node node = parent;
    for (const auto &step : text::split(path, '/')) {
        if (step.empty())
            continue;
        node = node.child(step.c_str());
        if (!node)
            return {};
    }
    return node;
}

std::int64_t integer(pugi::xml_node parent, const char *name, std::int64_t fallback) {
    return text::parseInt(text(parent, name)).value_or(fallback);
}

bool flag(pugi::xml_node parent, const char *name) {
    const std::string value = text::lower(text::trim(text(parent, name)));
    return value == "1" || value == "true";
}

pugi::xml_node add(pugi::xml_node parent, const char *name, std::string_view value) {
    pugi::xml_node child = parent.append_child(name);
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
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

} // namespace planocloud::xml
