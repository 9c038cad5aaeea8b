#pragma once

// HttpClient over one QNetworkAccessManager, through the system's proxy settings. Connections
// are kept alive between calls. There is no overall time limit, but a transfer that moves no
// byte in either direction for the stall limit (connecting included) is aborted and fails with
// TransferStalledException, so that nothing waits forever on a dead connection.

#include "platform/http/http_client.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <memory>

class NetworkHttpClient final : public HttpClient {
public:
    static constexpr std::chrono::milliseconds defaultStallLimit{std::chrono::seconds(60)};

    // The default headers go with every request; a call's own header of the same name wins.
    explicit NetworkHttpClient(HttpHeaders defaultHeaders = {},
                               std::chrono::milliseconds stallLimit = defaultStallLimit);

    QCoro::Task<HttpResponse> post(QUrl url, QByteArray body, HttpHeaders headers) override;
    QCoro::Task<HttpResponse> get(QUrl url, HttpQuery query, HttpHeaders headers) override;

    // Closes idle keep-alive connections, so that a server can stop without waiting for them.
    void clearConnectionCache();

private:
    QNetworkRequest request(const QUrl &url, const HttpHeaders &headers) const;

    // The manager is shared with running transfers, so that a client dropped while a call is
    // under way does not leave that call waiting forever.
    std::shared_ptr<QNetworkAccessManager> m_manager;
    HttpHeaders m_defaultHeaders;
    std::chrono::milliseconds m_stallLimit;
};
