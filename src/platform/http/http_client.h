#pragma once

// HTTP as the app needs it: one call, one whole response. A status outside 200-299 fails the
// call with HttpStatusException; every other transport failure with TransportException.

#include "platform/http/http_response.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <utility>

// Query parameters in order; names and values are percent-encoded when the URL is built.
using HttpQuery = QList<std::pair<QString, QString>>;

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual QCoro::Task<HttpResponse> post(QUrl url, QByteArray body, HttpHeaders headers) = 0;
    virtual QCoro::Task<HttpResponse> get(QUrl url, HttpQuery query, HttpHeaders headers) = 0;

    // A text body goes out as UTF-8.
    QCoro::Task<HttpResponse> postText(QUrl url, const QString &text, HttpHeaders headers) {
        return post(std::move(url), text.toUtf8(), std::move(headers));
    }
};
