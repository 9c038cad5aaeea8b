#pragma once

// The base of every request: writes the envelope with the nine common elements taken from the
// session, followed by the request's own elements.

#include "infrastructure/network/app_session.h"
#include "infrastructure/network/request_type.h"
#include "infrastructure/network/token_type.h"
#include "platform/xml/xml_builder.h"

#include <QByteArray>
#include <QString>

class ApiRequest {
public:
    virtual ~ApiRequest() = default;

    RequestType type() const { return m_type; }
    TokenType tokenType() const { return TokenType::simple; }

    // The whole envelope, without indentation or line breaks.
    QString toXml(const AppSession &session) const;
    QByteArray toXmlUtf8(const AppSession &session) const;

    // Writes the request's own elements into the open `request` element, right after `portal`.
    virtual void buildData(XmlBuilder &builder) const;

protected:
    explicit ApiRequest(RequestType type) : m_type(type) {}
    ApiRequest(const ApiRequest &) = default;
    ApiRequest &operator=(const ApiRequest &) = default;

private:
    RequestType m_type;
};
