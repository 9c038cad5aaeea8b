/*
 * Serializes a request into its XML envelope: a `request` element with nine common elements taken
 * from the session and the request's type. These are followed by whatever the subclass's buildData
 * override writes, and then the closing tag.
 */
#include "infrastructure/network/api_request.h"

namespace {

// Identifies this app to the server.
constexpr const char *applicationId = "ZRWKP";

} // namespace

QByteArray ApiRequest::toXmlUtf8(const AppSession &session) const {
    XmlBuilder builder;
    builder.open("request");
    builder.element("request_type", wireName(m_type));
    builder.element("token_type", wireName(tokenType()));
    builder.element("token", session.token);
    builder.element("request_customer_name", session.clientCode);
    // deviceid, device_model and portal are written as empty elements for every request.
    builder.element("deviceid", QString());
    builder.element("device_model", QString());
    builder.element("appid", applicationId);
    builder.element("appversion", session.appVersion);
    builder.element("portal", QString());
    buildData(builder);
    builder.close();
    return builder.toUtf8();
}

QString ApiRequest::toXml(const AppSession &session) const {
    return QString::fromUtf8(toXmlUtf8(session));
}

// The base writes nothing, so a request without parameters sends only the nine envelope elements.
void ApiRequest::buildData(XmlBuilder &) const {
}
