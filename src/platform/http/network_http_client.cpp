#include "platform/http/network_http_client.h"

#include "platform/async/network_reply.h"
#include "platform/http/http_errors.h"

#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

namespace {

struct LaterDeleter {
    void operator()(QObject *object) const { object->deleteLater(); }
};

using Verb = QNetworkAccessManager::Operation;

// Takes everything by value and never touches the client, which may be gone before the end.
QCoro::Task<HttpResponse> transfer(std::shared_ptr<QNetworkAccessManager> manager, QNetworkRequest request,
                                   Verb verb, QByteArray body, std::chrono::milliseconds stallLimit) {
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(
        verb == QNetworkAccessManager::PostOperation ? manager->post(request, body) : manager->get(request));

    // A child of the reply, so that it is still alive when its own timeout has finished the reply
    // and the coroutine has ended within that signal.
    auto *watchdog = new QTimer(reply.get());
    watchdog->setSingleShot(true);
    watchdog->setInterval(stallLimit);
    auto stalled = std::make_shared<bool>(false);
    const auto progressed = [watchdog] { watchdog->start(); };
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, watchdog, progressed);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, watchdog, progressed);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, watchdog, progressed);
    QObject::connect(watchdog, &QTimer::timeout, reply.get(), [stalled, replyPointer = reply.get()] {
        *stalled = true;
        replyPointer->abort();
    });
    watchdog->start();

    co_await awaitFinished(reply.get());
    watchdog->stop();

    if (*stalled)
        throw TransferStalledException(QStringLiteral("No data was sent or received for %1 ms: %2")
                                     .arg(stallLimit.count())
                                     .arg(request.url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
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

NetworkHttpClient::NetworkHttpClient(HttpHeaders defaultHeaders, std::chrono::milliseconds stallLimit)
    // Deleted later: the last holder may be a transfer ending inside a signal of one of its replies.
    : m_manager(new QNetworkAccessManager, LaterDeleter()), m_defaultHeaders(std::move(defaultHeaders)),
      m_stallLimit(stallLimit) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

QCoro::Task<HttpResponse> NetworkHttpClient::post(QUrl url, QByteArray body, HttpHeaders headers) {
    return transfer(m_manager, request(url, headers), QNetworkAccessManager::PostOperation, std::move(body),
                    m_stallLimit);
}

QCoro::Task<HttpResponse> NetworkHttpClient::get(QUrl url, HttpQuery query, HttpHeaders headers) {
    return transfer(m_manager, request(withQuery(std::move(url), query), headers),
                    QNetworkAccessManager::GetOperation, {}, m_stallLimit);
}

void NetworkHttpClient::clearConnectionCache() {
    m_manager->clearConnectionCache();
}

QNetworkRequest NetworkHttpClient::request(const QUrl &url, const HttpHeaders &headers) const {
    QNetworkRequest request(url);
    for (const auto &[name, value] : m_defaultHeaders)
        request.setRawHeader(name, value);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}
