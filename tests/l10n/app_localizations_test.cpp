/*
 * Checks the German and English AppLocalizations catalogues: every key has a text in both, keys
 * reach their own texts, pick chooses by the catalogue's language, and only German and English
 * locales of any region are accepted.
 */
#include "l10n/app_localizations.h"

#include <QSet>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Both helpers use the bare language code; locales with a region are checked in the last test.
const AppLocalizations &german() { return AppLocalizations::forLocale(QLocale(QStringLiteral("de"))); }
const AppLocalizations &english() { return AppLocalizations::forLocale(QLocale(QStringLiteral("en"))); }

TEST(AppLocalizationsTest, EveryKeyIsUniqueAndHasATextInBothLanguages) {
    const QStringList keys = AppLocalizations::keys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const QString &key : keys) {
        EXPECT_FALSE(german().text(key).value_or(QString()).isEmpty()) << key.toStdString();
        EXPECT_FALSE(english().text(key).value_or(QString()).isEmpty()) << key.toStdString();
    }
}

TEST(AppLocalizationsTest, KeysReachTheirOwnTexts) {
    EXPECT_EQ(german().text(u"client_or_job"), QStringLiteral("Kunde / Auftrag"));
    EXPECT_EQ(english().text(u"my_scheduled_jobs"), QStringLiteral("My scheduled Jobs"));
    // Looking up the key and calling the named accessor must give the same text.
    EXPECT_EQ(german().text(u"delete"), german().deleteAction());
    EXPECT_EQ(english().text(u"no_such_key"), std::nullopt);
}

TEST(AppLocalizationsTest, PickTakesTheTextOfTheCatalogueLanguage) {
    // pick gets the German and the English text and returns the one matching the catalogue's
    // language.
    EXPECT_EQ(german().pick(QStringLiteral("Speichern"), QStringLiteral("Save")), QStringLiteral("Speichern"));
    EXPECT_EQ(english().pick(QStringLiteral("Speichern"), QStringLiteral("Save")), QStringLiteral("Save"));
}

TEST(AppLocalizationsTest, SupportsGermanAndEnglishInAnyRegionOnly) {
    EXPECT_TRUE(AppLocalizations::isSupported(QLocale(QStringLiteral("de_CH"))));
    EXPECT_TRUE(AppLocalizations::isSupported(QLocale(QStringLiteral("en_AU"))));
    EXPECT_FALSE(AppLocalizations::isSupported(QLocale(QStringLiteral("fr_FR"))));
    // The C locale is neither German nor English, so it is not supported.
    EXPECT_FALSE(AppLocalizations::isSupported(QLocale::c()));
    EXPECT_EQ(AppLocalizations::forLocale(QLocale(QStringLiteral("en_GB"))).languageCode(), QStringLiteral("en"));
    // forLocale throws for an unsupported language, where isSupported only answers false.
    EXPECT_THROW(AppLocalizations::forLocale(QLocale(QStringLiteral("fr"))), std::invalid_argument);
}

} // namespace
