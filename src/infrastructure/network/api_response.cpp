/*
 * Builds a response in one of two ways. From a parsed envelope it keeps the pugixml document alive
 * next to its `data` node; from a field map it keeps the data as raw text. dataElement hides the
 * difference by parsing that text when asked.
 */
#include "infrastructure/network/api_response.h"

#include "platform/xml/xml_document.h"

ApiResponse::ApiResponse(ParsedResponse parsed)
    : m_responseCode(std::move(parsed.responseCode)), m_responseMessage(std::move(parsed.responseMessage)),
      m_responseData2(std::move(parsed.responseData2)) {
    // The document and the node are taken only together, so the node is never held apart from the
    // document that owns it.
    if (parsed.data) {
        m_document = std::move(parsed.document);
        m_data = parsed.data;
    }
}

ApiResponse ApiResponse::fromMap(const ResponseFields &fields) {
    ApiResponse response;
    response.m_responseCode = fields.value(QStringLiteral("response_code"));
    response.m_responseMessage = fields.value(QStringLiteral("response_message"));
    response.m_responseData2 = fields.value(QStringLiteral("response_data2"));
    response.m_dataXml = fields.value(QStringLiteral("data_xml"));
    return response;
}

QString ApiResponse::dataXml() const {
    return m_data ? serializeXml(m_data) : m_dataXml;
}

DataElement ApiResponse::dataElement() const {
    if (m_data)
        return DataElement(m_document, m_data);
    if (m_dataXml.isEmpty())
        return {};
    // Text data is parsed again on every call into a fresh shared document, which the returned
    // handle keeps alive. A response built by fromMap therefore pays one parse per call.
    auto document = std::make_shared<pugi::xml_document>(parseXml(m_dataXml));
    const pugi::xml_node root = document->document_element();
    return DataElement(std::move(document), root);
}

ApiResponse ApiResponse::withoutData() const {
    ApiResponse response;
    response.m_responseCode = m_responseCode;
    response.m_responseMessage = m_responseMessage;
    response.m_responseData2 = m_responseData2;
    return response;
}
