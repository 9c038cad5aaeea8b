/*
 * Tests the storage providers: configStoreProvider serves a snapshot of the config table that
 * stays as loaded until it is invalidated, and the default appDatabaseProvider places its file
 * under the folder named by WindowsAppStorage's base-folder variable.
 */
#include "data/storage_providers.h"
#include "infrastructure/storage/windows_app_storage.h"

#include "support/run_task.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

using testing_support::runTask;

TEST(StorageProviders, ConfigStoreIsASnapshotRebuiltAfterInvalidation) {
    testing_support::TempFolder folder;
    ProviderContainer container;
    container.overrideWith(appDatabaseProvider,
                           std::make_shared<AppDatabase>(folder.filePath(AppDatabase::fileName)));
    auto database = container.read(appDatabaseProvider);
    runTask(database->setConfig("zr.zrwkp.planotime.allownew", "1"));

    const ConfigStore first = runTask(container.read(configStoreProvider.future()));
    EXPECT_TRUE(first.getBool("zr.zrwkp.planotime.allownew"));

    runTask(database->setConfig("zr.zrwkp.planotime.allownew", "0"));
    // Still true: the database has changed, but the provider serves its earlier snapshot.
    EXPECT_TRUE(runTask(container.read(configStoreProvider.future())).getBool("zr.zrwkp.planotime.allownew"));
    container.invalidate(configStoreProvider);
    EXPECT_FALSE(runTask(container.read(configStoreProvider.future())).getBool("zr.zrwkp.planotime.allownew"));
}

TEST(StorageProviders, DatabaseLiesInTheAppDataFolder) {
    testing_support::TempFolder folder;
    const QByteArray old = qgetenv(WindowsAppStorage::baseFolderVariable());
    // The old value is kept and put back afterwards, so later tests see the real location.
    qputenv(WindowsAppStorage::baseFolderVariable(), folder.path().toUtf8());
    {
        // No override here, so the default provider chooses the path; the container is destroyed
        // before the file is checked.
        ProviderContainer container;
        runTask(container.read(appDatabaseProvider)->setConfig("app.locale", "en"));
    }
    qputenv(WindowsAppStorage::baseFolderVariable(), old);
    EXPECT_TRUE(QFile::exists(
        QDir(folder.path()).filePath("Halvorn IT-Solutions/Brantel Mobile Vavuvizud/brantel_mobile.sqlite")));
}
