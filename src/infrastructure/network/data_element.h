#pragma once

#include <pugixml.hpp>

#include <memory>

// A response's `data` element together with the document that holds it, so that the element
// stays valid as long as this handle lives. Empty when the response has no data.
class DataElement {
public:
    DataElement() = default;
    DataElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
        : m_document(std::move(document)), m_node(node) {}

    explicit operator bool() const { return bool(m_node); }
    pugi::xml_node node() const { return m_node; }

private:
    std::shared_ptr<const pugi::xml_document> m_document;
    pugi::xml_node m_node;
};
