/*
 * Checks the process-wide ActiveLanguage: German at start, how set() switches Qt translations, the
 * default QLocale's formatting and the navigation texts, and how widgets registered through
 * retranslateWith follow each change. The language is shared by every test in the process, so the
 * fixture sets German back after each test.
 */
#include "l10n/l10n.h"
#include "l10n/navigation_texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class ActiveLanguageTest : public testing::Test {
protected:
    // Runs after every fixture test, failed or not, so the German expectations hold whatever order
    // the tests run in.
    void TearDown() override { ActiveLanguage::instance().set(QStringLiteral("de")); }
};

TEST_F(ActiveLanguageTest, GermanIsActiveFromTheStart) {
    // Nothing has set a language in this process yet: the start-up hook made German active.
    EXPECT_EQ(ActiveLanguage::instance().code(), QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("Navigation", "Settings"), QStringLiteral("Einstellungen"));
    // The default QLocale follows the language: German groups thousands with a dot and uses a
    // decimal comma.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
}

TEST_F(ActiveLanguageTest, SwitchesTextsAndFormatting) {
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(navigationText(u"settings"), QStringLiteral("Settings"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1,234.5"));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("Monday"));

    // A regional code is reduced to its language, so code() reports de and the German texts and
    // day names return.
    ActiveLanguage::instance().set(QStringLiteral("de_AT"));
    EXPECT_EQ(ActiveLanguage::instance().code(), QStringLiteral("de"));
    EXPECT_EQ(navigationText(u"settings"), QStringLiteral("Einstellungen"));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("Montag"));

    // An unsupported language throws and leaves the previous language active.
    EXPECT_THROW(ActiveLanguage::instance().set(QStringLiteral("fr")), std::invalid_argument);
    EXPECT_EQ(ActiveLanguage::instance().code(), QStringLiteral("de"));
}

TEST_F(ActiveLanguageTest, WidgetsRetranslateOnEveryChangeWhileTheyLive) {
    QStringList seen;
    auto label = std::make_unique<QLabel>();
    // The callback runs once at registration, which puts the German text first in seen, and again
    // on each later language change while the label lives.
    retranslateWith(label.get(), [&] {
        label->setText(QCoreApplication::translate("Navigation", "Log out"));
        seen.append(label->text());
    });
    ActiveLanguage::instance().set(QStringLiteral("en"));
    // The same language again changes nothing.
    ActiveLanguage::instance().set(QStringLiteral("en_GB"));
    EXPECT_EQ(label->text(), QStringLiteral("Log out"));
    // After the label is destroyed, the switch back to German must not run the callback, so seen
    // ends with exactly two entries.
    label.reset();
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(seen, (QStringList{"Abmelden", "Log out"}));
}

TEST_F(ActiveLanguageTest, QtsOwnTextsFollow) {
    // Qt's standard dialog buttons come from Qt's own translations (installed with the build
    // packages here; a system without them shows Qt's English).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// A plain test without the fixture, so it sets German itself at the end.
TEST(NavigationTextsTest, EveryKeyIsUniqueAndTranslated) {
    const QStringList keys = navigationKeys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const QString &key : keys) {
        ActiveLanguage::instance().set(QStringLiteral("de"));
        // value_or turns a missing text into an empty string, which the checks below reject for
        // that key.
        const QString german = navigationText(key).value_or(QString());
        ActiveLanguage::instance().set(QStringLiteral("en"));
        const QString english = navigationText(key).value_or(QString());
        EXPECT_FALSE(german.isEmpty()) << key.toStdString();
        EXPECT_FALSE(english.isEmpty()) << key.toStdString();
    }
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(navigationText(u"assignments_and_jobs"), QStringLiteral("Einsätze & Aufträge"));
    // An unknown key gives nullopt rather than the key itself or an empty text.
    EXPECT_EQ(navigationText(u"no_such_key"), std::nullopt);
}

} // namespace
