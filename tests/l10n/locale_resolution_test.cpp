/*
 * Table-driven check of resolveAppLanguage: a chosen locale wins when it is German or English,
 * otherwise the first system language that is one of them decides, and German is the fallback.
 */
#include "l10n/locale_resolution.h"

#include <gtest/gtest.h>

namespace {

// One row: the test's name, the user's chosen locale if any, the system languages in preference
// order, and the expected code.
struct ResolutionCase {
    const char *name;
    std::optional<QLocale> chosen;
    QStringList system;
    QString expected;
};

class LocaleResolutionTest : public testing::TestWithParam<ResolutionCase> {};

TEST_P(LocaleResolutionTest, PicksTheAppLanguage) {
    const ResolutionCase &c = GetParam();
    EXPECT_EQ(resolveAppLanguage(c.chosen, c.system), c.expected);
}

// Each instance is named after its row; for example UnofferedChoiceShowsGerman expects de because
// a French choice falls back to German even though the system offers en-US.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleResolutionTest,
    testing::Values(
        ResolutionCase{"FrenchSystemShowsGerman", std::nullopt, {"fr-FR", "fr"}, "de"},
        ResolutionCase{"BritishSystemShowsEnglish", std::nullopt, {"en-GB", "en"}, "en"},
        ResolutionCase{"FirstOfferedSystemLanguageWins", std::nullopt, {"fr-FR", "en-US", "de-DE"}, "en"},
        ResolutionCase{"AustrianGermanIsGerman", std::nullopt, {"de-AT"}, "de"},
        ResolutionCase{"NoSystemLanguagesShowGerman", std::nullopt, {}, "de"},
        ResolutionCase{"ChoiceBeatsSystem", QLocale(QStringLiteral("en")), {"de-DE"}, "en"},
        ResolutionCase{"ChoiceWithRegion", QLocale(QStringLiteral("en_GB")), {"fr-FR"}, "en"},
        ResolutionCase{"UnofferedChoiceShowsGerman", QLocale(QStringLiteral("fr")), {"en-US"}, "de"}),
    [](const testing::TestParamInfo<ResolutionCase> &info) { return std::string(info.param.name); });

} // namespace
