/*
 * Builds the reporter's settings from build constants. The DSN can be overridden at run time, the
 * release name is derived from the package's version and build number, and a malformed trace
 * sample rate falls back to a safe value.
 */
#include "observability/sentry_options.h"

#include "brantel_build_config.h"
#include "infrastructure/network/app_arguments.h"
#include "infrastructure/storage/windows_app_storage.h"
#include "platform/services/package_info.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr double defaultTraceSampleRate = 0.2;

// Any std::exception from the storage lookup gives an empty folder, which the options read as
// "crash reports are not kept".
QString crashFolderInAppData() {
    try {
        return QDir(WindowsAppStorage::instance().appDataFolder()).filePath(QStringLiteral("error-reports"));
    } catch (const std::exception &) {
        // Without an app-data folder, reports of uncaught errors are simply not kept.
        return QString();
    }
}

} // namespace

double parseTraceSampleRate(const QString &text) {
    bool ok = false;
    const double rate = text.trimmed().toDouble(&ok);
    // Text that does not parse, or parses to infinity or NaN, falls back to 0.2; for example "abc"
    // gives 0.2, "1.5" gives 1.0 and "-0.3" gives 0.0.
    if (!ok || !std::isfinite(rate))
        return defaultTraceSampleRate;
    return std::clamp(rate, 0.0, 1.0);
}

QString releaseName(const QString &versionName, const QString &buildNumber) {
    // For example, version "2.3.0" and build "41" give the prefix followed by "2.3.0+41".
    return QStringLiteral("brantel_mobile@") + versionName + u'+' + buildNumber;
}

SentryOptions SentryOptions::fromBuild() {
    const BuildPackageInfo package;
    SentryOptions options;
    options.dsn =
        runtimeSetting(QStringLiteral("error-dsn"), "BRANTEL_ERROR_DSN", buildconfig::errorDsn).trimmed();
    options.release = releaseName(package.versionName(), package.buildNumber());
    options.tracesSampleRate = parseTraceSampleRate(QString::fromUtf8(buildconfig::errorTraceSampleRate));
    // The app-data folder is looked up only for a non-empty DSN, so a build without reporting
    // never touches it.
    if (!options.dsn.isEmpty())
        options.crashFolder = crashFolderInAppData();
    return options;
}
