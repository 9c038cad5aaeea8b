#pragma once

#include "observability/sentry_service.h"
#include "platform/providers/providers.h"

#include <memory>

// The app's error reporter with its scope (user, tenant code): the process-wide reporter when
// that is a SentryService, otherwise a disabled one that sends nothing. Tests override it.
extern const Provider<std::shared_ptr<SentryService>> sentryServiceProvider;
