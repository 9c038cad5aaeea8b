/*
 * Wraps pugixml loading with one set of options and turns every failure into an XmlParseError. The
 * three parse functions differ only in the buffer and encoding they pass to load. Serialising goes
 * through a writer that collects pugixml's output chunks into a QByteArray.
 */
#include "platform/xml/xml_document.h"

namespace {

constexpr unsigned int parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

pugi::xml_document load(const void *data, std::size_t size, pugi::xml_encoding encoding) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(data, size, parseOptions, encoding);
    if (!result)
        throw XmlParseError(result.description(), result.offset);
    // pugixml accepts fragments; a document has exactly one root element.
    int elements = 0;
    for (const pugi::xml_node &node : document.children()) {
        // Counting stops at the second element, whose offset is reported; comments and processing
        // instructions beside the root are not counted.
        if (node.type() == pugi::node_element && ++elements > 1)
            throw XmlParseError("More than one document element", node.offset_debug());
    }
    return document;
}

class ByteArrayWriter final : public pugi::xml_writer {
public:
    void write(const void *data, std::size_t size) override {
        bytes.append(static_cast<const char *>(data), qsizetype(size));
    }
    QByteArray bytes;
};

} // namespace

pugi::xml_document parseXml(const QString &text) {
    // size() counts UTF-16 code units, so the byte length is twice it.
    return load(text.utf16(), std::size_t(text.size()) * sizeof(char16_t), pugi::encoding_utf16);
}

pugi::xml_document parseXml(const QByteArray &bytes) {
    return load(bytes.constData(), std::size_t(bytes.size()), pugi::encoding_auto);
}

pugi::xml_document parseXmlUtf8(const QByteArray &bytes) {
    return load(bytes.constData(), std::size_t(bytes.size()), pugi::encoding_utf8);
}

QString serializeXml(const pugi::xml_node &node) {
    ByteArrayWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromUtf8(writer.bytes);
}
