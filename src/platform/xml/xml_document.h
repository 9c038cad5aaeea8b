#pragma once

// Parsing and serialising with pugixml. Parsing never processes a DOCTYPE: internal entity
// declarations are skipped unexpanded (no "billion laughs") and nothing external is ever loaded.
// A text node that consists of white space alone is kept when it is its element's only child
// (`<name> </name>` reads " "), and dropped between elements.

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <cstddef>
#include <stdexcept>

// Malformed input; what() is the parser's description with the offset of the fault.
class XmlParseError : public std::runtime_error {
public:
    XmlParseError(const std::string &description, std::ptrdiff_t offset)
        : std::runtime_error(description + " at offset " + std::to_string(offset)), m_offset(offset) {}

    // In units of the parsed buffer: bytes for byte input, UTF-8 bytes for text input.
    std::ptrdiff_t offset() const { return m_offset; }

private:
    std::ptrdiff_t m_offset;
};

// Text is handed to pugixml as UTF-16, which it converts in a single pass.
pugi::xml_document parseXml(const QString &text);
// Bytes in UTF-8 unless a byte-order mark or the declaration says otherwise.
pugi::xml_document parseXml(const QByteArray &bytes);
// Bytes read as UTF-8 whatever the declaration says, as QString::fromUtf8 would read them; no
// conversion of the whole text, so a large answer costs no second copy.
pugi::xml_document parseXmlUtf8(const QByteArray &bytes);

// The node with its start and end tag (or the whole document), without declaration, indentation
// or line breaks.
QString serializeXml(const pugi::xml_node &node);
