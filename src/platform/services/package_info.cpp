/*
 * Reports the version name and build number compiled into the build configuration, converted from
 * UTF-8.
 */
#include "platform/services/package_info.h"

#include "brantel_build_config.h"

QString BuildPackageInfo::versionName() const {
    return QString::fromUtf8(buildconfig::versionName);
}

QString BuildPackageInfo::buildNumber() const {
    return QString::fromUtf8(buildconfig::buildNumber);
}
