#pragma once

// A portal for the sales screens' widget tests: answers each request type with a scripted
// envelope, or holds the answer back until the test lets it go, and keeps every request body.

#include "data/session_providers.h"
#include "infrastructure/network/api_client.h"
#include "platform/http/http_client.h"
#include "platform/providers/providers.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <chrono>

#include <memory>

namespace sales_testing {

inline QByteArray salesEnvelope(const char *code, const QByteArray &data = {}, const char *message = "") {
    return QByteArray("<response><response_code>") + code + "</response_code><response_message>" + message +
           "</response_message><data>" + data + "</data></response>";
}

class SalesFakePortal : public HttpClient {
public:
    void answer(const QString &requestType, QByteArray envelope) { m_answers.insert(requestType, std::move(envelope)); }
    // Requests of this type wait until release().
    void hold(const QString &requestType) { m_held.insert(requestType, true); }
    void release(const QString &requestType) { m_held.remove(requestType); }

    QCoro::Task<HttpResponse> post(QUrl, QByteArray body, HttpHeaders) override {
        const QString type = QString::fromUtf8(body).section(QStringLiteral("<request_type>"), 1).section(
            QStringLiteral("</request_type>"), 0, 0);
        bodies.append({type, QString::fromUtf8(body)});
        while (m_held.contains(type)) {
            QTimer tick;
            tick.setSingleShot(true);
            tick.start(5);
            co_await qCoro(&tick, &QTimer::timeout);
        }
        co_return HttpResponse{200, {}, m_answers.value(type, salesEnvelope("500", {}, "Fehler"))};
    }
    QCoro::Task<HttpResponse> get(QUrl, HttpQuery, HttpHeaders) override { co_return HttpResponse{404, {}, {}}; }

    // The bodies of the requests of one type, in order.
    QStringList sent(const QString &requestType) const {
        QStringList result;
        for (const auto &[type, body] : bodies)
            if (type == requestType)
                result.append(body);
        return result;
    }

    QList<std::pair<QString, QString>> bodies;

private:
    QHash<QString, QByteArray> m_answers;
    QHash<QString, bool> m_held;
};

// Sends the container's requests to `portal`.
inline void installPortal(ProviderContainer &container, const std::shared_ptr<SalesFakePortal> &portal) {
    container.overrideWith(apiClientProvider, [portal](Ref &ref) {
        auto session = ref.read(appSessionProvider);
        session->portalUrl = QStringLiteral("https://portal.example/p");
        return std::make_shared<ApiClient>(session, portal);
    });
}

} // namespace sales_testing
