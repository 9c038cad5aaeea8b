/*
 * Supplies what the settings show about storage and version. An asynchronous provider gathers the
 * portal address, the database file name and the data folder. Another provider yields the version
 * text, and two pure helpers format the version and test for a diagnostic user.
 */
#include "features/settings/app_storage_info.h"

#include "data/app_database.h"
#include "data/session_providers.h"
#include "infrastructure/storage/windows_app_storage.h"
#include "platform/services/package_info.h"

#include <exception>

const FutureProvider<AppStorageInfo> appStorageInfoProvider{
    "appStorageInfoProvider", [](Ref &ref) -> QCoro::Task<AppStorageInfo> {
        AppStorageInfo info;
        info.portalUrl = ref.read(appSessionProvider)->portalUrl;
        info.databaseFileName = QString::fromLatin1(AppDatabase::fileName);
        // If getting the data folder throws, documentsFolder stays empty and the rest of the info
        // is still returned.
        try {
            info.documentsFolder = WindowsAppStorage::instance().appDataFolder();
        } catch (const std::exception &) {
            // A folder that cannot be created is shown as unknown; the database reports its own failure.
        }
        co_return info;
    }};

const Provider<QString> appVersionProvider{"appVersionProvider", [](Ref &) {
                                                 const BuildPackageInfo package;
                                                 return appVersionText(package.versionName(), package.buildNumber());
                                             }};

QString appVersionText(const QString &version, const QString &buildNumber) {
    // A build number made only of whitespace counts as none, so only the version is returned.
    if (buildNumber.trimmed().isEmpty())
        return version;
    return version + QStringLiteral(" (Build ") + buildNumber + QLatin1Char(')');
}

bool isDiagnosticUser(const QString &username, const QString &marker) {
    // The marker is trimmed and lowered, but the name is only lowered. So "Admin-Test" matches the
    // marker " test ", and a blank marker matches no one.
    const QString wanted = marker.trimmed().toLower();
    return !wanted.isEmpty() && username.toLower().contains(wanted);
}
