/*
 * Reads the inline formatting of mail HTML into StyleOverlay values and lays them over a RunStyle.
 * The attribute and property readers compile their patterns once. They pre-check a lowered copy
 * with a plain substring test, match on that copy and slice the captured value from the original,
 * which works because asciiLower keeps every offset. cssOverlay runs six static property readers
 * over one lowered copy and turns each value into a field with parseCssColor, parseCssFontSize or
 * keyword and weight tests. appliedTo and add merge overlays so that later values win, while flags
 * only ever turn on.
 */
#include "infrastructure/utils/css_style.h"

#include "infrastructure/utils/ecma_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace richtext {

RunStyle StyleOverlay::appliedTo(RunStyle style) const {
    // Flags are ORed, so an overlay can set bold but never clear bold inherited from the outer
    // style.
    style.bold = style.bold || bold;
    style.italic = style.italic || italic;
    style.underline = style.underline || underline;
    // Optional fields replace the outer value only when this overlay carries one.
    if (color)
        style.color = color;
    if (fontFamily)
        style.fontFamily = fontFamily;
    if (fontSize)
        style.fontSize = fontSize;
    return style;
}

void StyleOverlay::add(const StyleOverlay &later) {
    bold = bold || later.bold;
    italic = italic || later.italic;
    underline = underline || later.underline;
    if (later.color)
        color = later.color;
    if (later.fontFamily)
        fontFamily = later.fontFamily;
    if (later.fontSize)
        fontSize = later.fontSize;
}

namespace {

// Built from ecmaSpaceChars so that the patterns treat ECMAScript's whitespace as space, not only
// PCRE2's ASCII blanks.
const QString space = QStringLiteral("[") + QLatin1StringView(ecmaSpaceChars) + u']';
const QString notSpaceOrTagEnd = QStringLiteral("[^") + QLatin1StringView(ecmaSpaceChars) + QStringLiteral(">]");

std::optional<QString> capturedIn(const QRegularExpression &pattern, QStringView original,
                                  QStringView lowered) {
    // The match runs on the lowered text and its capture offsets slice the original, so returned
    // values keep their case.
    const QRegularExpressionMatch match = pattern.match(lowered);
    if (!match.hasMatch())
        return std::nullopt;
    return original.sliced(match.capturedStart(1), match.capturedLength(1)).toString();
}

} // namespace

AttributeReader::AttributeReader(const QString &name) : m_name(name.toLower()) {
    // The name is escaped so that it matches literally, and whitespace is allowed on both sides of
    // '='; for "color" on `COLOR = "Red"`, the double-quoted pattern captures Red.
    const QString assignment = QRegularExpression::escape(m_name) + space + QStringLiteral("*=") + space + u'*';
    m_doubleQuoted = compiledPattern(assignment + QStringLiteral(R"re("([^"]*)")re"));
    m_singleQuoted = compiledPattern(assignment + QStringLiteral(R"re('([^']*)')re"));
    // An unquoted value runs up to the next whitespace or '>'.
    m_unquoted = compiledPattern(assignment + u'(' + notSpaceOrTagEnd + QStringLiteral("+)"));
}

std::optional<QString> AttributeReader::read(QStringView tag) const {
    return read(tag, asciiLower(tag));
}

std::optional<QString> AttributeReader::read(QStringView tag, QStringView loweredTag) const {
    // A cheap substring pre-check: a tag without the name skips all three regex matches.
    if (!loweredTag.contains(m_name))
        return std::nullopt;
    // The loop order sets the preference: a double-quoted value wins over a single-quoted one even
    // when the single-quoted one comes first in the tag.
    for (const QRegularExpression *pattern : {&m_doubleQuoted, &m_singleQuoted, &m_unquoted}) {
        if (std::optional<QString> value = capturedIn(*pattern, tag, loweredTag))
            return value;
    }
    return std::nullopt;
}

CssPropertyReader::CssPropertyReader(const QString &property)
    : m_property(property.toLower()),
      m_pattern(compiledPattern(QStringLiteral("(?:^|;)") + space + u'*' + QRegularExpression::escape(m_property)
                                + space + QStringLiteral("*:") + space + QStringLiteral("*([^;]+)"))) {}

std::optional<QString> CssPropertyReader::read(QStringView css) const {
    return read(css, asciiLower(css));
}

std::optional<QString> CssPropertyReader::read(QStringView css, QStringView loweredCss) const {
    if (!loweredCss.contains(m_property))
        return std::nullopt;
    std::optional<QString> value = capturedIn(m_pattern, css, loweredCss);
    if (value)
        *value = trimmed(*value).toString();
    return value;
}

namespace {

// A decimal number as a programming language writes one: optional sign, digits with an
// optional fraction, optional exponent. Names such as "inf" or "NaN" are not numbers here.
std::optional<double> parseDecimal(QStringView text) {
    const auto isDigit = [&](qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; isDigit(i); ++i)
        ++digits;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; isDigit(i); ++i)
            ++digits;
    }
    // At least one digit is needed before or after the point: "." and "+" are rejected, while ".5"
    // and "5." pass.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        // An exponent needs digits: "1e" and "1e+" are rejected.
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            ++i;
    }
    // Any trailing text rejects the whole value, so "12px" is not a decimal here.
    if (i != text.size())
        return std::nullopt;
    return text.toDouble();
}

std::optional<qint64> parseInteger(QStringView text) {
    bool ok = false;
    // Base 10 over the whole text: "700" gives 700, while "bold" or "600.5" fail.
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

quint32 opaque(quint32 rgb) {
    // Forces alpha to 0xFF; callers pass only the low 24 bits.
    return 0xFF000000u | rgb;
}

int colourComponent(QStringView item) {
    // Unparsable components count as 0, and the rest are rounded and clamped: "300" gives 255,
    // "12.6" gives 13, "-4" gives 0, and "50%" fails to parse and gives 0.
    const double value = parseDecimal(trimmed(item)).value_or(0.0);
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::round(value), 0.0, 255.0));
}

constexpr std::array<std::pair<const char16_t *, quint32>, 17> colourNames{{
    {u"black", 0xFF000000u},  {u"white", 0xFFFFFFFFu}, {u"red", 0xFFFF0000u},
    {u"green", 0xFF008000u},  {u"blue", 0xFF0000FFu},  {u"yellow", 0xFFFFFF00u},
    {u"orange", 0xFFFFA500u}, {u"gray", 0xFF808080u},  {u"grey", 0xFF808080u},
    {u"silver", 0xFFC0C0C0u}, {u"maroon", 0xFF800000u}, {u"purple", 0xFF800080u},
    {u"navy", 0xFF000080u},   {u"teal", 0xFF008080u},  {u"lime", 0xFF00FF00u},
    {u"aqua", 0xFF00FFFFu},   {u"fuchsia", 0xFFFF00FFu},
}};

} // namespace

std::optional<quint32> parseCssColor(QStringView value) {
    static const QRegularExpression hex = compiledPattern(QStringLiteral(R"(^#([0-9a-f]{3}|[0-9a-f]{6})\z)"));
    static const QRegularExpression rgb = compiledPattern(QStringLiteral(R"(^rgba?\(([^)]+)\)\z)"));
    // Fully lower-cased, so the patterns and the name table need only lower-case forms.
    const QString lowered = trimmed(value).toString().toLower();
    if (lowered.isEmpty())
        return std::nullopt;
    // Each pattern is anchored at its first characters; checking those first spares the match.
    if (lowered.startsWith(u'#')) {
        const QRegularExpressionMatch match = hex.match(lowered);
        if (!match.hasMatch())
            return std::nullopt;
        const QStringView digits = match.capturedView(1);
        QString full;
        // The short form doubles each digit: "#abc" becomes "aabbcc", giving 0xFFAABBCC.
        for (const QChar digit : digits)
            full.append(digits.size() == 3 ? QString(2, digit) : QString(digit));
        return opaque(full.toUInt(nullptr, 16));
    }
    if (lowered.startsWith(u"rgb")) {
        const QRegularExpressionMatch match = rgb.match(lowered);
        if (!match.hasMatch())
            return std::nullopt;
        const QList<QStringView> items = match.capturedView(1).split(u',');
        // Fewer than three comma-separated items are rejected; a fourth item, alpha, is ignored.
        if (items.size() < 3)
            return std::nullopt;
        // "rgb(255, 128, 0)" gives 0xFF, 0xFF, 0x80, 0x00, that is 0xFFFF8000.
        return opaque(quint32(colourComponent(items[0])) << 16 | quint32(colourComponent(items[1])) << 8
                      | quint32(colourComponent(items[2])));
    }
    for (const auto &[name, argb] : colourNames) {
        if (lowered == QStringView(name))
            return argb;
    }
    return std::nullopt;
}

std::optional<double> parseCssFontSize(QStringView value) {
    static const QRegularExpression size = compiledPattern(
        QStringLiteral(R"(^([\d.]+)[%1]*(pt|px)?\z)").arg(QLatin1StringView(ecmaSpaceChars)));
    const QString lowered = trimmed(value).toString().toLower();
    const QRegularExpressionMatch match = size.match(lowered);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = match.capturedView(1).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // Pixels convert at 0.75 points each: "16px" gives 12, while "9" and "9pt" both give 9.
    return match.capturedView(2) == u"px" ? number * 0.75 : number;
}

StyleOverlay cssOverlay(QStringView css) {
    static const CssPropertyReader color(QStringLiteral("color"));
    static const CssPropertyReader fontFamily(QStringLiteral("font-family"));
    static const CssPropertyReader fontSize(QStringLiteral("font-size"));
    static const CssPropertyReader fontWeight(QStringLiteral("font-weight"));
    static const CssPropertyReader fontStyle(QStringLiteral("font-style"));
    static const CssPropertyReader textDecoration(QStringLiteral("text-decoration"));

    StyleOverlay overlay;
    // Empty declarations skip the lowering and all six lookups.
    if (css.isEmpty())
        return overlay;
    // One lowered copy is shared by all six readers.
    const QString lowered = asciiLower(css);
    if (const std::optional<QString> value = color.read(css, lowered))
        overlay.color = parseCssColor(*value);
    if (const std::optional<QString> value = fontFamily.read(css, lowered)) {
        // Only the first family of a list is kept, with its quotes removed: "'My Font', serif"
        // gives My Font.
        QString family = QStringView(*value).split(u',').first().toString();
        family.remove(u'"').remove(u'\'');
        // A family that is blank after trimming leaves the field unset.
        if (const QStringView name = trimmed(family); !name.isEmpty())
            overlay.fontFamily = name.toString();
    }
    if (const std::optional<QString> value = fontSize.read(css, lowered))
        overlay.fontSize = parseCssFontSize(*value);
    if (const std::optional<QString> value = fontWeight.read(css, lowered)) {
        // Bold when the value mentions bold (so "bolder" too) or is an integer weight of 600 or
        // more; "normal" or "400" leave it unset.
        if (value->contains(u"bold") || parseInteger(*value).value_or(0) >= 600)
            overlay.bold = true;
    }
    if (const std::optional<QString> value = fontStyle.read(css, lowered); value && value->contains(u"italic"))
        overlay.italic = true;
    if (const std::optional<QString> value = textDecoration.read(css, lowered); value && value->contains(u"underline"))
        overlay.underline = true;
    return overlay;
}

RunStyle applyCssStyle(const RunStyle &style, QStringView css) {
    return cssOverlay(css).appliedTo(style);
}

// Compared as written, case-sensitively; any other value, including "Center" or an empty one,
// gives left.
RunAlign alignFromString(QStringView value) {
    if (value == u"center")
        return RunAlign::center;
    if (value == u"right")
        return RunAlign::right;
    if (value == u"justify")
        return RunAlign::justify;
    return RunAlign::left;
}

} // namespace richtext
