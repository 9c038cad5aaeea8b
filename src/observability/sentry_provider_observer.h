#pragma once

#include "platform/error_reporter.h"
#include "platform/providers/provider_observer.h"

// Reports provider failures that nobody else reports. Transport failures, server refusals
// (PlanoCloudException, DownloadException) and malformed responses were reported where they
// arose or are ordinary answers; a value dropped before it finished is no failure at all.
class SentryProviderObserver final : public ProviderObserver {
public:
    void providerDidFail(const QString &providerName, std::exception_ptr error) override;

    // Whether the observer leaves this error alone.
    static bool isReportedElsewhere(std::exception_ptr error);
};
