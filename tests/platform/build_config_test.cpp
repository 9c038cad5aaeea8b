/*
 * Checks the generated build configuration's expected version name and build number.
 */
#include "brantel_build_config.h"

#include <gtest/gtest.h>

#include <string>

TEST(BuildConfig, VersionIsSetOnceForEverything) {
    EXPECT_EQ(std::string(buildconfig::versionName), "9.0.11");
    EXPECT_EQ(std::string(buildconfig::buildNumber), "52");
}
