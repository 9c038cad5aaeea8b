#pragma once

// Posts request envelopes to the session's portal and turns the answers into ApiResponse values.
// Never fails because of a response code: the caller applies the rule (throwUnlessOk). Transport
// and format failures are reported and rethrown unchanged; refusals other than "423" are
// reported; the login flow's own requests are never reported. A "401" answer, when the user kept
// the credentials, runs the relogin callback with the token the request carried and, when it
// renewed the session, repeats the request once with the new token.

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/api_response.h"
#include "infrastructure/network/app_session.h"
#include "infrastructure/network/server_exceptions.h"
#include "platform/http/http_client.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The HTTP client an ApiClient builds when given none: every request says
// "content-type: application/xml; charset=utf-8", and a transfer that moves no byte for the stall
// limit fails.
std::shared_ptr<HttpClient> protocolHttpClient(std::chrono::milliseconds stallLimit);

// Tries to obtain a session token other than `expiredToken`, the one the server refused; true
// when the session now has one. Several requests refused at once each call it: the callback
// decides whether they share one login. Must not throw.
using TokenExpiredCallback = std::function<QCoro::Task<bool>(QString expiredToken)>;

struct SendOptions {
    bool allowRelogin = true;
    // Parses the answer on a background worker, so that a large list leaves the UI thread free.
    bool parseOffThread = false;
};

struct DownloadOptions {
    bool allowRelogin = true;
};

class ApiClient {
public:
    // Without an HTTP client one is built that sends "content-type: application/xml; charset=utf-8".
    explicit ApiClient(std::shared_ptr<AppSession> session, std::shared_ptr<HttpClient> http = nullptr,
                       TokenExpiredCallback onTokenExpired = {});

    // The request is taken by value: the call may outlive the caller's copy.
    template<std::derived_from<ApiRequest> Request>
    QCoro::Task<ApiResponse> send(Request request, SendOptions options = {}) const {
        return sendShared(std::make_shared<const Request>(std::move(request)), options, {});
    }

    // Sends with background parsing and, when the answer is "200", runs `read(response)` on the
    // worker as well, so that the records arrive ready. Any other answer raises
    // PlanoCloudException after the usual re-login and reporting.
    template<std::derived_from<ApiRequest> Request, typename Reader>
    requires std::is_invocable_v<Reader &, const ApiResponse &>
        QCoro::Task<std::invoke_result_t<Reader &, const ApiResponse &>> sendAndRead(Request request,
                                                                                     Reader read)
    const {
        using Records = std::invoke_result_t<Reader &, const ApiResponse &>;
        auto records = std::make_shared<std::optional<Records>>();
        WorkerStep step = [records, read = std::move(read)](const ApiResponse &response) mutable {
            records->emplace(read(response));
        };
        return awaitRecords<Records>(sendShared(std::make_shared<const Request>(std::move(request)),
                                                {.parseOffThread = true}, std::move(step)),
                                     records);
    }

    // The answer's body as bytes. Throws DownloadException when the server answers with an
    // envelope instead of the file.
    template<std::derived_from<ApiRequest> Request>
    QCoro::Task<QByteArray> downloadBytes(Request request, DownloadOptions options = {}) const {
        return downloadShared(std::make_shared<const Request>(std::move(request)), options);
    }

    const std::shared_ptr<AppSession> &session() const { return m_parts->session; }

private:
    using WorkerStep = std::function<void(const ApiResponse &)>;

    // Shared with running calls, so that a client dropped during a call does not break it.
    struct Parts {
        std::shared_ptr<AppSession> session;
        std::shared_ptr<HttpClient> http;
        TokenExpiredCallback onTokenExpired;
    };

    QCoro::Task<ApiResponse> sendShared(std::shared_ptr<const ApiRequest> request, SendOptions options,
                                        WorkerStep onWorker) const;
    QCoro::Task<QByteArray> downloadShared(std::shared_ptr<const ApiRequest> request,
                                           DownloadOptions options) const;

    static QCoro::Task<ApiResponse> exchange(std::shared_ptr<const Parts> parts,
                                             std::shared_ptr<const ApiRequest> request, SendOptions options,
                                             WorkerStep onWorker);
    static QCoro::Task<QByteArray> download(std::shared_ptr<const Parts> parts,
                                            std::shared_ptr<const ApiRequest> request,
                                            DownloadOptions options);
    // g++ 12 destroys a capturing lambda that is part of an awaited expression twice when the
    // await throws; the coroutines here therefore await only tasks held in variables.
    static QCoro::Task<HttpResponse> post(const Parts &parts, const ApiRequest &request);
    static bool mayRelogin(const Parts &parts, bool allowRelogin, const ApiResponse &response);

    template<typename Records>
    static QCoro::Task<Records> awaitRecords(QCoro::Task<ApiResponse> sending,
                                             std::shared_ptr<std::optional<Records>> records);

    std::shared_ptr<const Parts> m_parts;
};

template<typename Records>
QCoro::Task<Records> ApiClient::awaitRecords(QCoro::Task<ApiResponse> sending,
                                             std::shared_ptr<std::optional<Records>> records) {
    const ApiResponse response = co_await sending;
    throwUnlessOk(response);
    co_return std::move(**records);
}
