/*
 * Tests the application theme. The bundled Open Sans font must resolve and be the application
 * font, and every named icon must have a glyph in the icon font. The theme must come from
 * BrantelStyle rather than a style sheet, and password input must use bullets.
 */
#include "ui_kit/theme/brantel_style.h"
#include "ui_kit/theme/bundled_fonts.h"
#include "ui_kit/theme/material_icons.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

TEST(BrantelThemeTest, OpenSansFamilyResolvesToTheBundledFont) {
    // The regular font is present in the resources, and both the family name and the application
    // font resolve to it.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/fonts/OpenSans-Regular.ttf")));
    EXPECT_EQ(QFontInfo(QFont(openSansFamily)).family(), QStringLiteral("Open Sans"));
    EXPECT_EQ(QFontInfo(qApp->font()).family(), QStringLiteral("Open Sans"));
    QFont semiBold(openSansFamily);
    semiBold.setWeight(QFont::DemiBold);
    EXPECT_EQ(QFontInfo(semiBold).weight(), QFont::DemiBold);
}

TEST(BrantelThemeTest, EveryNamedIconHasAGlyphInTheBundledFont) {
    const QFont font = materialIconFont(24);
    EXPECT_EQ(QFontInfo(font).family(), materialIconsFamily);
    const QFontMetrics metrics(font);
    // Any code point without a glyph fails with its value printed in hex.
    for (const char32_t codePoint : MaterialIcons::allCodePoints)
        EXPECT_TRUE(metrics.inFontUcs4(codePoint)) << std::hex << quint32(codePoint);
}

// A style sheet would be evaluated again on every polish and consulted on every paint.
TEST(BrantelThemeTest, TheStyleDrawsTheThemeWithoutAStyleSheet) {
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_NE(qobject_cast<BrantelStyle *>(qApp->style()), nullptr);
}

TEST(BrantelThemeTest, HiddenInputShowsBullets) {
    QLineEdit edit;
    // U+2022 is the bullet character.
    EXPECT_EQ(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit), 0x2022);
}

} // namespace
