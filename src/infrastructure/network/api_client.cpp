/*
 * Sends request envelopes through the shared Parts and turns the answers into ApiResponse values
 * or raw file bytes. exchange and download follow the same path: post, time the call, log its kind
 * and outcome, then report and rethrow any transport or parse failure. On a "401" each asks the
 * relogin callback and, if that renews the session, recurses once with allowRelogin cleared.
 * exchange can parse on a worker and run the reader there, while download treats any envelope as a
 * failure. Both static coroutines hold Parts by shared_ptr, so a client destroyed during a call
 * leaves the call working.
 */
#include "infrastructure/network/api_client.h"

#include "infrastructure/network/envelope_detection.h"
#include "infrastructure/network/response_parser.h"
#include "platform/async/future.h"
#include "platform/async/start_detached.h"
#include "platform/diagnostics/diagnostics_log.h"
#include "platform/error_reporter.h"
#include "platform/http/network_http_client.h"

#include <QElapsedTimer>

#include <chrono>
#include <exception>

namespace {

// Reports are started, never awaited: a call does not wait for the error reporter.
void reportFailure(std::exception_ptr error, const QString &hint) {
    startDetached(errorReporter()->reportError(std::move(error), hint, QString()), DetachedErrorHandler());
}

// Passes the server's own message and code together with the request kind's wire name; nothing
// from the request envelope is included.
void reportRefusal(const ApiResponse &response, RequestType type) {
    startDetached(errorReporter()->reportServerError(response.responseMessage(), wireNameText(type),
                                                     response.responseCode()),
                  DetachedErrorHandler());
}

// The kind, how long it took and how it ended; never anything the envelopes carried.
void logRequest(RequestType type, const QElapsedTimer &timer, const QString &result) {
    if (const std::shared_ptr<DiagnosticsLog> log = diagnosticsLog())
        log->request(wireNameText(type), std::chrono::milliseconds(timer.elapsed()), result);
}

// The body is decoded as UTF-8 before parsing; callers wrap this call in try, because a failed
// parse arrives as an exception.
ApiResponse parseBody(const QByteArray &body) {
    return ApiResponse(parseResponse(QString::fromUtf8(body)));
}

} // namespace

std::shared_ptr<HttpClient> protocolHttpClient(std::chrono::milliseconds stallLimit) {
    return std::make_shared<NetworkHttpClient>(
        HttpHeaders{{QByteArrayLiteral("content-type"), QByteArrayLiteral("application/xml; charset=utf-8")}},
        stallLimit);
}

// A missing HTTP client is replaced by the protocol client with NetworkHttpClient's default stall
// limit; the Parts built here are const and shared with every call.
ApiClient::ApiClient(std::shared_ptr<AppSession> session, std::shared_ptr<HttpClient> http,
                     TokenExpiredCallback onTokenExpired)
    : m_parts(std::make_shared<const Parts>(Parts{
          std::move(session), http ? std::move(http) : protocolHttpClient(NetworkHttpClient::defaultStallLimit), std::move(onTokenExpired)})) {
}

QCoro::Task<ApiResponse> ApiClient::sendShared(std::shared_ptr<const ApiRequest> request, SendOptions options,
                                               WorkerStep onWorker) const {
    return exchange(m_parts, std::move(request), options, std::move(onWorker));
}

QCoro::Task<QByteArray> ApiClient::downloadShared(std::shared_ptr<const ApiRequest> request,
                                                  DownloadOptions options) const {
    return download(m_parts, std::move(request), options);
}

// Reads portalUrl and writes the envelope from the current session on each call, so a request
// repeated after relogin carries the renewed token.
QCoro::Task<HttpResponse> ApiClient::post(const Parts &parts, const ApiRequest &request) {
    return parts.http->post(QUrl(parts.session->portalUrl), request.toXmlUtf8(*parts.session), {});
}

// All four conditions must hold: a "401" code, relogin still allowed for this call, saved
// credentials in the session, and a callback present. Otherwise no relogin is attempted.
bool ApiClient::mayRelogin(const Parts &parts, bool allowRelogin, const ApiResponse &response) {
    return response.responseCode() == QLatin1String("401") && allowRelogin &&
           parts.session->saveCredentials && parts.onTokenExpired;
}

QCoro::Task<ApiResponse> ApiClient::exchange(std::shared_ptr<const Parts> parts,
                                             std::shared_ptr<const ApiRequest> request, SendOptions options,
                                             WorkerStep onWorker) {
    const RequestType type = request->type();
    // Quiet types are still logged but are never reported, neither on failure nor on refusal.
    const bool quiet = isQuietRequestType(type);

    ApiResponse response;
    // The envelope is written from the session at once: this is the token it carries.
    const QString sentToken = parts->session->token;
    std::exception_ptr failure;
    QElapsedTimer timer;
    // The timer starts before the post, so the logged duration also covers parsing and,
    // off-thread, the reader step.
    timer.start();
    try {
        QCoro::Task<HttpResponse> posting = post(*parts, *request);
        const HttpResponse answer = co_await posting;
        if (options.parseOffThread) {
            // Only bytes go to the worker, and only values come back.
            auto parse = [body = answer.body, onWorker]() {
                ApiResponse parsed = parseBody(body);
                // The reader runs only on an OK answer; once it has taken its records, withoutData
                // drops the parsed data, so that data does not travel back from the worker.
                if (onWorker && parsed.isOk()) {
                    onWorker(parsed);
                    return parsed.withoutData();
                }
                return parsed;
            };
            QCoro::Task<ApiResponse> parsing = runConcurrent(std::move(parse));
            response = co_await parsing;
        } else {
            // The inline path follows the same rule, running the reader only on an OK answer, but
            // keeps the full response.
            response = parseBody(answer.body);
            if (onWorker && response.isOk())
                onWorker(response);
        }
    } catch (...) {
        // The exception is kept so that it can be logged and reported after the try, then rethrown
        // unchanged so the caller sees its original type.
        failure = std::current_exception();
    }
    if (failure) {
        logRequest(type, timer, QStringLiteral("failed"));
        if (!quiet)
            reportFailure(failure, QLatin1String("request:") + wireNameText(type));
        std::rethrow_exception(failure);
    }
    // The logged result is the response code, such as "200" or "401", never the message.
    logRequest(type, timer, response.responseCode());

    // A login request never starts a relogin, so a refused login cannot call back into the login
    // callback.
    if (type != RequestType::login && mayRelogin(*parts, options.allowRelogin, response)) {
        // The callback receives sentToken rather than the session's current token, so it can tell
        // whether another request has already renewed the session.
        QCoro::Task<bool> relogin = parts->onTokenExpired(sentToken);
        const bool renewed = co_await relogin;
        if (renewed) {
            // Clearing allowRelogin limits the retry to one, so a second "401" from the repeated
            // call is returned instead of retried.
            options.allowRelogin = false;
            QCoro::Task<ApiResponse> repeated = exchange(parts, request, options, onWorker);
            // The repeated exchange does its own logging and reporting, so this call adds none.
            co_return co_await repeated;
        }
    }

    // A "401" whose relogin was not allowed or did not renew the session is reported here like any
    // other refusal.
    if (!response.isOk() && !quiet && response.responseCode() != QLatin1String("423"))
        reportRefusal(response, type);
    co_return response;
}

QCoro::Task<QByteArray> ApiClient::download(std::shared_ptr<const Parts> parts,
                                            std::shared_ptr<const ApiRequest> request,
                                            DownloadOptions options) {
    const RequestType type = request->type();
    // Download failures are reported for every request type, whereas exchange skips the quiet
    // ones.
    const QString hint = QLatin1String("download:") + wireNameText(type);

    QByteArray body;
    // The envelope is written from the session at once: this is the token it carries.
    const QString sentToken = parts->session->token;
    std::exception_ptr failure;
    QElapsedTimer timer;
    timer.start();
    try {
        QCoro::Task<HttpResponse> posting = post(*parts, *request);
        const HttpResponse answer = co_await posting;
        body = answer.body;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logRequest(type, timer, QStringLiteral("failed"));
        reportFailure(failure, hint);
        std::rethrow_exception(failure);
    }

    // A body that does not look like an XML envelope is taken as the file and logged as "file".
    if (!looksLikeXmlEnvelope(body)) {
        logRequest(type, timer, QStringLiteral("file"));
        co_return body;
    }

    // An envelope instead of the file is always a failure, even with code "200".
    ApiResponse response;
    try {
        // A parse failure here is logged, reported and rethrown in the same way as a transport
        // failure.
        response = parseBody(body);
    } catch (...) {
        logRequest(type, timer, QStringLiteral("failed"));
        reportFailure(std::current_exception(), hint);
        throw;
    }
    logRequest(type, timer, response.responseCode());
    // Unlike exchange, this path does not exclude the login request type from relogin.
    if (mayRelogin(*parts, options.allowRelogin, response)) {
        QCoro::Task<bool> relogin = parts->onTokenExpired(sentToken);
        const bool renewed = co_await relogin;
        if (renewed) {
            options.allowRelogin = false;
            QCoro::Task<QByteArray> repeated = download(parts, request, options);
            co_return co_await repeated;
        }
    }
    // This is reached for any envelope without a successful relogin, including one with code
    // "200". The refusal is reported, and DownloadException carries the numeric code and the
    // message.
    reportRefusal(response, type);
    throw DownloadException(responseCodeNumber(response), response.responseMessage());
}
