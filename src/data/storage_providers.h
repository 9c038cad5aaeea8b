#pragma once

#include "data/app_database.h"
#include "data/config_store.h"
#include "platform/providers/providers.h"

// The database in the app-data folder; closed when the provider is disposed.
extern const Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider;

// A snapshot of the configuration; invalidated after every configuration download.
extern const FutureProvider<ConfigStore> configStoreProvider;
