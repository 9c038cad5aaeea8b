#pragma once

// Sends envelopes one after another in the background. A send that fails is dropped; nothing is
// ever thrown to the caller. Used on the UI thread only.

#include "observability/sentry_dsn.h"
#include "platform/http/http_client.h"

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <memory>

class SentryTransport {
public:
    // Envelopes beyond this many waiting are dropped, so that a storm of reports cannot pile up.
    static constexpr int maxQueued = 100;

    SentryTransport(SentryDsn dsn, std::shared_ptr<HttpClient> http, QString clientName);
    ~SentryTransport();

    // Queues the envelope; the task completes once it was sent or dropped.
    QCoro::Task<> send(QByteArray envelope);

private:
    struct State;
    static QCoro::Task<> drain(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};
