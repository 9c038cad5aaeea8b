/*
 * Records each failure the container reports as "name: message", rethrowing the exception to read
 * its text.
 */
#pragma once

#include "platform/providers/provider_observer.h"

#include <QStringList>

#include <stdexcept>

class RecordingObserver : public ProviderObserver {
public:
    void providerDidFail(const QString &providerName, std::exception_ptr error) override {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            failures << providerName + ": " + QString::fromUtf8(e.what());
        }
    }

    QStringList failures;
};
