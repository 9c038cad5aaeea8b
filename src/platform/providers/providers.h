#pragma once

// Everything a provider definition or a watching widget needs.

#include "platform/providers/async_value.h"
#include "platform/providers/future_provider.h"
#include "platform/providers/provider.h"
#include "platform/providers/provider_container.h"
#include "platform/providers/ref.h"
#include "platform/providers/state_notifier_provider.h"
