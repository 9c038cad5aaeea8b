/*
 * Implements HttpClient over one QNetworkAccessManager shared with every transfer. post and get
 * build a request with redirects off and the default headers followed by the per-call ones, and
 * hand it to transfer. transfer refuses insecure URLs, starts the reply and arms a stall watchdog
 * restarted on each progress signal, an overall deadline and a response size check. When the reply
 * finishes, a recorded abort cause, then a status outside 200-299, then any other network error
 * becomes the matching exception; otherwise status, headers and body are copied into the response.
 */
#include "platform/http/network_http_client.h"

#include "platform/async/network_reply.h"
#include "platform/http/http_errors.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

namespace {

// Deletes through the event loop, so an object may be released while one of its own signals is
// still being delivered.
struct LaterDeleter {
    void operator()(QObject *object) const { object->deleteLater(); }
};

using Verb = QNetworkAccessManager::Operation;

struct HttpTransferLimits {
    std::chrono::milliseconds stall;
    std::chrono::milliseconds time;
    qint64 maxResponseBytes;
};

// Why a transfer was aborted by the client itself.
enum class HttpAbortCause { none, stalled, timeLimit, tooLarge };

QString httpPrintableUrl(const QUrl &url) {
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

// Takes everything by value and never touches the client, which may be gone before the end.
QCoro::Task<HttpResponse> transfer(std::shared_ptr<QNetworkAccessManager> manager, QNetworkRequest request,
                                   Verb verb, QByteArray body, HttpTransferLimits limits) {
    // Checked before the reply is created, so nothing is sent to a refused address.
    if (!NetworkHttpClient::isSecureEnough(request.url()))
        throw InsecureConnectionException(QStringLiteral("Refused to send over an unencrypted connection: %1")
                                              .arg(httpPrintableUrl(request.url())));
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(
        verb == QNetworkAccessManager::PostOperation ? manager->post(request, body) : manager->get(request));

    // Shared by the abort paths and read after the wait; the first cause wins and later triggers
    // do nothing.
    auto cause = std::make_shared<HttpAbortCause>(HttpAbortCause::none);
    const auto abortFor = [cause, replyPointer = reply.get()](HttpAbortCause why) {
        if (*cause != HttpAbortCause::none)
            return;
        *cause = why;
        replyPointer->abort();
    };

    // Children of the reply, so that they are still alive when their own timeout has finished the
    // reply and the coroutine has ended within that signal.
    auto *watchdog = new QTimer(reply.get());
    watchdog->setSingleShot(true);
    watchdog->setInterval(limits.stall);
    auto *deadline = new QTimer(reply.get());
    deadline->setSingleShot(true);
    deadline->setInterval(limits.time);
    const auto progressed = [watchdog] { watchdog->start(); };
    // Sent bytes and arriving headers count as progress and restart the stall timer.
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, watchdog, progressed);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, watchdog, progressed);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, watchdog,
                     [watchdog, abortFor, limit = limits.maxResponseBytes](qint64 received, qint64 total) {
                         watchdog->start();
                         // total is the announced length, or -1 when unknown. E.g. a 5000-byte
                         // Content-Length against a limit of 1000 aborts before the body arrives.
                         if (received > limit || total > limit)
                             abortFor(HttpAbortCause::tooLarge);
                     });
    // The reply is the connection context, so these slots end with it.
    QObject::connect(watchdog, &QTimer::timeout, reply.get(), [abortFor] { abortFor(HttpAbortCause::stalled); });
    QObject::connect(deadline, &QTimer::timeout, reply.get(), [abortFor] { abortFor(HttpAbortCause::timeLimit); });
    watchdog->start();
    deadline->start();

    co_await awaitFinished(reply.get());
    watchdog->stop();
    deadline->stop();

    // Client aborts are reported first: after abort the reply also carries Qt's generic
    // cancellation error, which would hide the cause.
    switch (*cause) {
    case HttpAbortCause::stalled:
        throw TransferStalledException(QStringLiteral("No data was sent or received for %1 ms: %2")
                                           .arg(limits.stall.count())
                                           .arg(httpPrintableUrl(request.url())));
    case HttpAbortCause::timeLimit:
        throw TransferTimeLimitException(QStringLiteral("The transfer took longer than %1 ms: %2")
                                             .arg(limits.time.count())
                                             .arg(httpPrintableUrl(request.url())));
    case HttpAbortCause::tooLarge:
        throw ResponseTooLargeException(QStringLiteral("The answer is larger than %1 bytes: %2")
                                            .arg(limits.maxResponseBytes)
                                            .arg(httpPrintableUrl(request.url())));
    case HttpAbortCause::none:
        break;
    }
    // Invalid when no HTTP answer arrived at all, such as on a refused connection; the error check
    // below covers that case.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before error(), which Qt also sets for many 4xx and 5xx answers, so the status code
    // is kept in the exception.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        throw HttpStatusException(status.toInt(),
                                  reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    if (reply->error() != QNetworkReply::NoError)
        throw TransportException(reply->errorString());

    HttpResponse response;
    response.status = status.toInt();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        response.headers.append({name, value});
    response.body = reply->readAll();
    co_return response;
}

// Appends to any query already in the URL; e.g. ?a=1 with the pair q and x+y gives a=1&q=x%2By.
QUrl withQuery(QUrl url, const HttpQuery &query) {
    if (query.isEmpty())
        return url;
    // Encoded by hand: QUrlQuery leaves "+" alone, which servers read as a blank.
    QByteArray encoded = url.query(QUrl::FullyEncoded).toUtf8();
    for (const auto &[name, value] : query) {
        if (!encoded.isEmpty())
            encoded.append('&');
        encoded.append(QUrl::toPercentEncoding(name)).append('=').append(QUrl::toPercentEncoding(value));
    }
    url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url;
}

} // namespace

NetworkHttpClient::NetworkHttpClient(HttpHeaders defaultHeaders, std::chrono::milliseconds stallLimit,
                                     std::chrono::milliseconds timeLimit, qint64 maxResponseBytes)
    // Deleted later: the last holder may be a transfer ending inside a signal of one of its replies.
    : m_manager(new QNetworkAccessManager, LaterDeleter()), m_defaultHeaders(std::move(defaultHeaders)),
      m_stallLimit(stallLimit), m_timeLimit(timeLimit), m_maxResponseBytes(maxResponseBytes) {
    // A process-wide Qt setting: every request follows the system proxy configuration.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

bool NetworkHttpClient::isSecureEnough(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    const QHostAddress address(host);
    return address.isNull() ? host == QLatin1String("localhost") : address.isLoopback();
}

QCoro::Task<HttpResponse> NetworkHttpClient::post(QUrl url, QByteArray body, HttpHeaders headers) {
    // The manager pointer is copied into the transfer, keeping it alive if this client is
    // destroyed mid-request.
    return transfer(m_manager, request(url, headers), QNetworkAccessManager::PostOperation, std::move(body),
                    {m_stallLimit, m_timeLimit, m_maxResponseBytes});
}

QCoro::Task<HttpResponse> NetworkHttpClient::get(QUrl url, HttpQuery query, HttpHeaders headers) {
    return transfer(m_manager, request(withQuery(std::move(url), query), headers),
                    QNetworkAccessManager::GetOperation, {}, {m_stallLimit, m_timeLimit, m_maxResponseBytes});
}

void NetworkHttpClient::clearConnectionCache() {
    m_manager->clearConnectionCache();
}

QNetworkRequest NetworkHttpClient::request(const QUrl &url, const HttpHeaders &headers) const {
    QNetworkRequest request(url);
    // A redirect would carry the body to wherever the answer points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : m_defaultHeaders)
        request.setRawHeader(name, value);
    // Per-call headers come after the defaults, so one with the same name replaces the default.
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}
