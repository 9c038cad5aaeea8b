#pragma once

#include "infrastructure/storage/secure_store.h"
#include "platform/providers/providers.h"

// The one secure store of the app, over the device's store (tests override it).
extern const Provider<std::shared_ptr<SecureStore>> secureStoreProvider;
