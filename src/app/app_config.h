#pragma once

#include "platform/services/package_info.h"

#include <QString>

// What the running program is, filled once at start-up from the package information: the
// version name that requests carry, the login screens show and the error reports name as their
// release, and the build number.
struct AppConfig {
    static inline QString version;
    static inline QString buildNumber;

    static void init(const PackageInfo &package = BuildPackageInfo());
};
