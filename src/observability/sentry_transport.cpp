/*
 * Keeps a FIFO queue of envelopes and a single drain coroutine that posts them one at a time to
 * the DSN's envelope URL with fixed content-type and auth headers. Each send() gets a started
 * promise that is finished once its envelope was posted, failed or dropped, and the returned task
 * waits on that promise's future.
 */
#include "observability/sentry_transport.h"

#include "platform/async/future.h"
#include "platform/async/start_detached.h"

#include <QPromise>

#include <deque>

// Shared with the drain coroutine, so it stays alive while a post is under way even after the
// transport is destroyed.
struct SentryTransport::State {
    SentryDsn dsn;
    std::shared_ptr<HttpClient> http;
    HttpHeaders headers;
    struct Item {
        QByteArray envelope;
        std::shared_ptr<QPromise<void>> sent;
    };
    std::deque<Item> queue;
    // True while a drain loop runs, so send() starts at most one.
    bool draining = false;
};

namespace {

std::shared_ptr<QPromise<void>> startedPromise() {
    auto promise = std::make_shared<QPromise<void>>();
    // Started at once, so its future stays unfinished until finish() is called.
    promise->start();
    return promise;
}

QCoro::Task<> awaitPromise(QFuture<void> future) {
    try {
        QCoro::Task<> finished = awaitFuture(std::move(future));
        co_await finished;
    } catch (...) {
        // Nothing a report does may reach the caller.
    }
}

} // namespace

SentryTransport::SentryTransport(SentryDsn dsn, std::shared_ptr<HttpClient> http, QString clientName)
    : m_state(std::make_shared<State>()) {
    m_state->headers = {
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-sentry-envelope")},
        {QByteArrayLiteral("X-Sentry-Auth"),
         QStringLiteral("Sentry sentry_version=7, sentry_client=%1, sentry_key=%2")
             .arg(clientName, dsn.publicKey)
             .toUtf8()},
    };
    m_state->dsn = std::move(dsn);
    m_state->http = std::move(http);
}

SentryTransport::~SentryTransport() {
    // Reports still waiting are dropped and whoever awaits them is released; one under way ends
    // on its own.
    for (const State::Item &item : m_state->queue)
        item.sent->finish();
    m_state->queue.clear();
}

QCoro::Task<> SentryTransport::send(QByteArray envelope) {
    auto sent = startedPromise();
    QFuture<void> future = sent->future();
    // Only waiting items count, because the one being posted was already popped: at most 100 wait
    // plus one in flight, and a new envelope arriving at 100 is dropped at once.
    if (int(m_state->queue.size()) >= maxQueued) {
        sent->finish();
    } else {
        m_state->queue.push_back({std::move(envelope), sent});
        if (!m_state->draining) {
            m_state->draining = true;
            startDetached(drain(m_state), DetachedErrorHandler());
        }
    }
    return awaitPromise(std::move(future));
}

QCoro::Task<> SentryTransport::drain(std::shared_ptr<State> state) {
    while (!state->queue.empty()) {
        State::Item item = std::move(state->queue.front());
        state->queue.pop_front();
        try {
            QCoro::Task<HttpResponse> posting =
                state->http->post(state->dsn.envelopeUrl, item.envelope, state->headers);
            co_await posting;
        } catch (...) {
            // A report that cannot be delivered is dropped.
        }
        // Finished whatever the outcome, which releases that sender's awaiting task.
        item.sent->finish();
    }
    state->draining = false;
}
