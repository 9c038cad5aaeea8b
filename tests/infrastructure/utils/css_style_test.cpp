/*
 * Tests the CSS and attribute parsing used when HTML is read into styled runs. parseCssColor and
 * parseCssFontSize turn single values into an ARGB colour and a size in points, applyCssStyle
 * folds a declaration list into a RunStyle, AttributeReader pulls one attribute value out of a raw
 * tag, and alignFromString maps alignment words. Each table pairs inputs with their expected
 * result, and the streamed value names the failing case.
 */
#include "infrastructure/utils/css_style.h"

#include "format_run_printing.h"

#include <gtest/gtest.h>

using namespace richtext;

namespace {

TEST(CssStyleTest, ParsesColours) {
    struct Case {
        QString value;
        std::optional<quint32> argb;
    };
    // "#abc" doubles each digit to AA BB CC under full alpha; rgb parts are clamped to 0..255 and
    // rounded, so 300 gives FF, -5 gives 00 and 12.6 gives 0D; a non-number part such as "a" or
    // "inf" reads as 0, "1e2" as 100 (0x64), and the alpha of rgba is ignored. Four hex digits,
    // two parts, "transparent" and an empty value give no colour.
    const QList<Case> cases{
        {"#abc", 0xFFAABBCCu},
        {" #C00000 ", 0xFFC00000u},
        {"#abcd", std::nullopt},
        {"rgb(300, -5, 12.6)", 0xFFFF000Du},
        {"RGBA(1,2,3,0.5)", 0xFF010203u},
        {"rgb(a, 2.5, 1e2)", 0xFF000364u},
        {"rgb(inf, 0, 0)", 0xFF000000u},
        {"rgb(1, 2)", std::nullopt},
        {"Fuchsia", 0xFFFF00FFu},
        {"grey", 0xFF808080u},
        {"transparent", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseCssColor(c.value), c.argb) << c.value.toStdString();
}

TEST(CssStyleTest, ParsesFontSizesInPoints) {
    struct Case {
        QString value;
        std::optional<double> points;
    };
    // Pixels convert by 0.75, so 16px is 12pt and "12 px" is 9pt even with a blank before the
    // unit; a bare number counts as points and blanks around it are allowed, while em, keywords,
    // malformed numbers and a 400-digit value give nothing.
    const QList<Case> cases{
        {"16px", 12.0}, {"9pt", 9.0}, {"9", 9.0}, {" 10.5 PT ", 10.5}, {"12 px", 9.0},
        {"1.2em", std::nullopt}, {"large", std::nullopt}, {".", std::nullopt}, {"1.2.3pt", std::nullopt},
        {QString(400, u'9'), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseCssFontSize(c.value), c.points) << c.value.toStdString();
}

TEST(CssStyleTest, AppliesDeclarations) {
    struct Case {
        QString css;
        RunStyle style;
    };
    // Property names are caseless and only color, font-family, font-weight, font-style,
    // text-decoration and font-size take effect. The family keeps its first list item without
    // quotes, and an empty first item gives none. Weight is bold from 600 or "bolder", but not
    // "BOLD" or 599, and a value that does not parse, like "nonsense", leaves its field alone.
    const QList<Case> cases{
        {"color: red; background-color: blue", {.color = 0xFFFF0000u}},
        {"background-color: blue", {}},
        {"COLOR:#000", {.color = 0xFF000000u}},
        {"font-family: \"Segoe UI\", 'Arial', sans-serif", {.fontFamily = QStringLiteral("Segoe UI")}},
        {"font-family: ,Arial", {}},
        {"font-weight: 600", {.bold = true}},
        {"font-weight: bolder", {.bold = true}},
        {"font-weight: BOLD", {}},
        {"font-weight: 599", {}},
        {"font-style: italic; text-decoration: underline line-through", {.italic = true, .underline = true}},
        {"font-size: 16px;color: nonsense", {.fontSize = 12.0}},
        {"x-font-size: 20pt", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(applyCssStyle(RunStyle(), c.css), c.style) << c.css.toStdString();

    // Declarations only ever switch formatting on.
    EXPECT_EQ(applyCssStyle(RunStyle{.bold = true}, u"font-weight: normal"), RunStyle{.bold = true});
}

TEST(CssStyleTest, ReadsAttributesInEachQuotingForm) {
    const AttributeReader face(QStringLiteral("face"));
    const AttributeReader color(QStringLiteral("color"));
    EXPECT_EQ(face.read(u"<font face=\"Arial, Helvetica\">"), "Arial, Helvetica");
    EXPECT_EQ(face.read(u"<FONT FACE = 'Times'>"), "Times");
    // An unquoted value ends at the next blank, and an empty quoted value is still found, unlike
    // an attribute that is missing.
    EXPECT_EQ(face.read(u"<font face=Verdana size=2>"), "Verdana");
    EXPECT_EQ(face.read(u"<font face=\"\">"), "");
    EXPECT_EQ(face.read(u"<font size=2>"), std::nullopt);
    // The name is found inside longer names too, as mail clients' HTML has always been read here.
    EXPECT_EQ(color.read(u"<font data-color=\"red\">"), "red");
    // Caseless matching pairs ASCII letters only: U+017F (long s) is no "s".
    EXPECT_EQ(AttributeReader(QStringLiteral("style")).read(u"<span \u017Ftyle=\"x\">"), std::nullopt);
}

TEST(CssStyleTest, MapsAlignmentNames) {
    EXPECT_EQ(alignFromString(u"center"), RunAlign::center);
    EXPECT_EQ(alignFromString(u"right"), RunAlign::right);
    EXPECT_EQ(alignFromString(u"justify"), RunAlign::justify);
    EXPECT_EQ(alignFromString(u"left"), RunAlign::left);
    // Any word other than center, right and justify maps to left, as "middle" shows.
    EXPECT_EQ(alignFromString(u"middle"), RunAlign::left);
}

} // namespace
