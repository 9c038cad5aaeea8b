/*
 * Checks two settings helpers: the version text adds the build in brackets only when a build is
 * given, and a user counts as diagnostic when the name contains the marker in any letter case.
 */
#include "features/settings/app_storage_info.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTextsTest, TheVersionNamesItsBuildOnlyWhenThereIsOne) {
    EXPECT_EQ(appVersionText(QStringLiteral("9.0.11"), QStringLiteral("52")), QStringLiteral("9.0.11 (Build 52)"));
    EXPECT_EQ(appVersionText(QStringLiteral("9.0.11"), QString()), QStringLiteral("9.0.11"));
}

// "team-DIAGNOSE" matching "Diagnose" shows the marker may sit anywhere in the name; a marker of
// spaces counts as empty and matches nobody.
TEST(SettingsTextsTest, DiagnosticUsersCarryTheMarkerInAnyCaseAndAnEmptyMarkerNamesNobody) {
    const struct {
        const char *username;
        const char *marker;
        bool diagnostic;
    } cases[] = {
        {"Diagnose.Test", "diagnose", true}, {"m.keller", "diagnose", false}, {"team-DIAGNOSE", "Diagnose", true},
        {"m.keller", "", false},             {"m.keller", "  ", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDiagnosticUser(QString::fromLatin1(c.username), QString::fromLatin1(c.marker)), c.diagnostic)
            << c.username << " / " << c.marker;
}

} // namespace
