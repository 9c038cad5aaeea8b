#pragma once

// HttpClient over one QNetworkAccessManager, through the system's proxy settings. Connections
// are kept alive between calls. A transfer that moves no byte in either direction for the stall
// limit (connecting included) is aborted and fails with TransferStalledException, so that
// nothing waits forever on a dead connection; one that runs longer than the overall limit fails
// with TransferTimeLimitException, an answer above the size limit with ResponseTooLargeException.
//
// Every request carries the password or the token, so only https leaves the machine: any other
// address but plain http to a loopback address (tests, the demo) fails with
// InsecureConnectionException before anything is sent. Redirects are not followed (a 3xx fails
// with its status), so a body never goes to a host other than the one asked.

#include "platform/http/http_client.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <memory>

class NetworkHttpClient final : public HttpClient {
public:
    static constexpr std::chrono::milliseconds defaultStallLimit{std::chrono::seconds(60)};
    static constexpr std::chrono::milliseconds defaultTimeLimit{std::chrono::minutes(10)};
    static constexpr qint64 defaultMaxResponseBytes = 64 * 1024 * 1024;

    // The default headers go with every request; a call's own header of the same name wins.
    explicit NetworkHttpClient(HttpHeaders defaultHeaders = {},
                               std::chrono::milliseconds stallLimit = defaultStallLimit,
                               std::chrono::milliseconds timeLimit = defaultTimeLimit,
                               qint64 maxResponseBytes = defaultMaxResponseBytes);

    // https, or http to a loopback address.
    static bool isSecureEnough(const QUrl &url);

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
    std::chrono::milliseconds m_timeLimit;
    qint64 m_maxResponseBytes;
};
