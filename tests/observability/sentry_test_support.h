/*
 * Shared helpers for the Sentry tests: options pointing at a collector, a started service, and
 * readers for an event's tags and first exception.
 */
#pragma once

#include "observability/sentry_service.h"

#include "envelope_collector.h"

#include <QJsonArray>

#include <memory>

inline SentryOptions optionsFor(const QString &dsn, double tracesSampleRate = 0.0) {
    SentryOptions options;
    options.dsn = dsn;
    options.release = releaseName(QStringLiteral("9.0.11"), QStringLiteral("52"));
    // Rate 0.0 by default, so only error events are sent.
    options.tracesSampleRate = tracesSampleRate;
    return options;
}

// A started service reporting to the collector; the silent reporter returns when it goes.
class StartedService {
public:
    explicit StartedService(SentryOptions options)
        : service(std::make_shared<SentryService>(std::move(options))) {
        service->start();
    }
    // start installs the service as the process-wide reporter; the destructor removes it so the
    // next test starts without one.
    ~StartedService() { installErrorReporter(nullptr); }

    SentryService *operator->() const { return service.get(); }

    std::shared_ptr<SentryService> service;
};

inline QString tag(const CollectedEnvelope &envelope, const char *name) {
    // A missing tag gives an empty string.
    return envelope.payload.value("tags").toObject().value(QLatin1String(name)).toString();
}

inline QJsonObject firstException(const CollectedEnvelope &envelope) {
    return envelope.payload.value("exception").toObject().value("values").toArray().first().toObject();
}
