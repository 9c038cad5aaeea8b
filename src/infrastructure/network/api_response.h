#pragma once

// The answer to a request: its code, message, second data text and `data` element. Immutable,
// so it can cross to and from a background worker; it keeps the parsed document of its data,
// which makes reading records cost no second parse.

#include "infrastructure/network/data_element.h"
#include "infrastructure/network/response_parser.h"

#include <QString>

class ApiResponse {
public:
    ApiResponse() = default;
    explicit ApiResponse(ParsedResponse parsed);

    // A key missing from the map gives the empty text.
    static ApiResponse fromMap(const ResponseFields &fields);

    const QString &responseCode() const { return m_responseCode; }
    const QString &responseMessage() const { return m_responseMessage; }
    // The login answers the session token here.
    const QString &responseData2() const { return m_responseData2; }
    // The first `data` element with its start and end tag; empty when there is none.
    QString dataXml() const;

    bool isOk() const { return m_responseCode == QLatin1String("200"); }
    // Empty when there is no data. Throws XmlParseError when a map handed in malformed data.
    DataElement dataElement() const;

    // The same answer without its data, so that a worker that has read the records can free the
    // parsed document itself instead of leaving that to the UI thread.
    ApiResponse withoutData() const;

private:
    QString m_responseCode;
    QString m_responseMessage;
    QString m_responseData2;
    // Either the parsed data (from a parsed response) or its text (from a map).
    std::shared_ptr<const pugi::xml_document> m_document;
    pugi::xml_node m_data;
    QString m_dataXml;
};
