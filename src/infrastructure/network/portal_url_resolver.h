#pragma once

// Turns a tenant code into the tenant's portal address by asking the discovery endpoint on the
// maker's API host; an empty answer means the default portal.

#include "platform/http/http_client.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class PortalUrlResolver {
public:
    // Without an HTTP client one with the default options is built; without a host the configured
    // one (configuredApiHost) is used.
    explicit PortalUrlResolver(std::shared_ptr<HttpClient> http = nullptr, QString apiHost = QString());

    QString discoveryUrl() const;
    QString defaultPortalUrl() const;

    // Replaces every "%iv%" (interface version) by "1", then every "%pv%" (portal version) by "2".
    static QString applyVersions(QString text);

    // Transport failures and HTTP statuses outside 200-299 propagate.
    QCoro::Task<QString> resolve(QString code) const;

private:
    std::shared_ptr<HttpClient> m_http;
    QString m_apiHost;
};

// scheme://host[:port] of the discovery endpoint: "--api-host=", else BRANTEL_API_HOST, else the
// build setting; a trailing "/" is dropped.
QString configuredApiHost();
