#include "l10n/l10n.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ActiveLanguageTest : public testing::Test {
protected:
    void TearDown() override { ActiveLanguage::instance().set(QStringLiteral("de")); }
};

TEST_F(ActiveLanguageTest, SwitchesTextsAndFormatting) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(l10n().save(), QStringLiteral("Speichern"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));

    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(l10n().save(), QStringLiteral("Save"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1,234.5"));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("Monday"));
}

TEST_F(ActiveLanguageTest, RetranslatesNowAndOnEveryChangeWhileTheOwnerLives) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    QStringList seen;
    auto owner = std::make_unique<QObject>();
    retranslateWith(owner.get(), [&] { seen.append(l10n().yes()); });
    ActiveLanguage::instance().set(QStringLiteral("en"));
    ActiveLanguage::instance().set(QStringLiteral("en_GB"));
    owner.reset();
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(seen, (QStringList{"Ja", "Yes"}));
}

} // namespace
