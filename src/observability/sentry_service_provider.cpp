/*
 * Supplies the installed process-wide reporter when it is a SentryService; otherwise a new one
 * whose empty DSN leaves it disabled.
 */
#include "observability/sentry_service_provider.h"

const Provider<std::shared_ptr<SentryService>> sentryServiceProvider{"sentryServiceProvider", [](Ref &) {
    if (auto installed = std::dynamic_pointer_cast<SentryService>(errorReporter()))
        return installed;
    return std::make_shared<SentryService>(SentryOptions{});
}};
