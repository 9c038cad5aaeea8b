/*
 * Provides the app database in the app-data folder, and a ConfigStore built from every
 * configuration entry, read asynchronously from that database.
 */
#include "data/storage_providers.h"

const Provider<std::shared_ptr<AppDatabase>> appDatabaseProvider{
    "appDatabaseProvider", [](Ref &) { return AppDatabase::inAppDataFolder(); }};

const FutureProvider<ConfigStore> configStoreProvider{
    "configStoreProvider", [](Ref &ref) -> QCoro::Task<ConfigStore> {
        // Held by value: the task outlives this call.
        std::shared_ptr<AppDatabase> database = ref.watch(appDatabaseProvider);
        co_return ConfigStore(co_await database->getAllConfig());
    }};
