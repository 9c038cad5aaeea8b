/*
 * Copies the version name and build number from the package information into the static fields.
 */
#include "app/app_config.h"

void AppConfig::init(const PackageInfo &package) {
    version = package.versionName();
    buildNumber = package.buildNumber();
}
