/*
 * Turns a posted request body into a RequestEnvelope and builds the XML text of response
 * envelopes. parseRequestEnvelope keeps the parsed pugixml document alive through a shared pointer
 * next to its root node, so handlers can go on reading request-specific elements after the call
 * returns. Reply holds the common response fields as strings, plus a data tree that data() creates
 * on first use. toXml copies that tree into a fresh response document, so a Reply can be
 * serialised more than once. errorEnvelope is a Reply with only a code and a message.
 */
#include "xml/envelope.h"

#include "xml/xml_util.h"

#include <sstream>

namespace planocloud {

RequestEnvelope parseRequestEnvelope(std::string_view body) {
    // Held by shared pointer because envelope.root is a node inside this document; a document
    // local to this function would die on return and leave the node dangling.
    auto document = std::make_shared<pugi::xml_document>();
    // parse_default without DOCTYPE handling: pugixml never expands external or custom entities.
    const pugi::xml_parse_result result = document->load_buffer(body.data(), body.size(), pugi::parse_default,
                                                                pugi::encoding_utf8);
    // On a parse failure pugixml's description is appended to the German message, and no envelope
    // is returned.
    if (!result)
        throw EnvelopeError(std::string("Die Anfrage ist kein gültiges XML: ") + result.description());
    pugi::xml_node root = document->document_element();
    if (std::string_view(root.name()) != "request")
        throw EnvelopeError("Das Wurzelelement der Anfrage muss request heißen.");
    RequestEnvelope envelope;
    // Storing the document beside root keeps the node valid for as long as any copy of the
    // envelope lives.
    envelope.document = document;
    envelope.root = root;
    // Each field is the inner text of the first direct child of that name. A missing element
    // yields an empty string, not an error, so a request without a token parses with token == "".
    envelope.requestType = xml::text(root, "request_type");
    envelope.tokenType = xml::text(root, "token_type");
    envelope.token = xml::text(root, "token");
    envelope.tenant = xml::text(root, "request_customer_name");
    envelope.appId = xml::text(root, "appid");
    envelope.appVersion = xml::text(root, "appversion");
    return envelope;
}

pugi::xml_node Reply::data() {
    // Created only once; later calls return the same data element instead of appending another
    // one.
    if (!m_document) {
        m_document = std::make_shared<pugi::xml_document>();
        m_document->append_child("data");
    }
    return m_document->child("data");
}

std::string Reply::toXml(const std::string &date) const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("response");
    // Every response_* element is written even when its value is empty, because add then emits an
    // empty element.
    xml::add(root, "response_code", code);
    xml::add(root, "response_message", message);
    xml::add(root, "response_data1", data1);
    xml::add(root, "response_data2", data2);
    xml::add(root, "response_data3", data3);
    xml::add(root, "response_simpledata", simpleData);
    xml::add(root, "response_date", date);
    // The data tree is copied rather than moved, which keeps toXml const and repeatable.
    if (m_document)
        root.append_copy(m_document->child("data"));
    std::ostringstream out;
    // format_no_declaration stops pugixml from adding its own declaration, because one was
    // appended above with encoding "utf-8". format_raw writes everything on one line.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

std::string errorEnvelope(const std::string &code, const std::string &message, const std::string &date) {
    Reply reply;
    reply.code = code;
    reply.message = message;
    return reply.toXml(date);
}

} // namespace planocloud
