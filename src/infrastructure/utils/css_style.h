#pragma once

// The few inline CSS and HTML attribute forms that carry formatting in mail HTML: colours,
// font family, size, weight, style and decoration, and the alignment of the text.

#include "platform/text/format_run.h"

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <optional>

namespace richtext {

// The fields a tag or a CSS text sets. Formatting in HTML only ever sets fields and never
// switches one off, so the style inside nested tags is each tag's overlay laid on the outer one.
struct StyleOverlay {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<quint32> color;
    std::optional<QString> fontFamily;
    std::optional<double> fontSize;

    RunStyle appliedTo(RunStyle style) const;
    // This overlay with `later` laid over it.
    void add(const StyleOverlay &later);
};

// One attribute of a tag as written: the first double-quoted value of the name, else the first
// single-quoted, else the first unquoted one. The name is matched caselessly and anywhere in the
// tag, so "color" also finds "data-color".
class AttributeReader {
public:
    explicit AttributeReader(const QString &name);
    std::optional<QString> read(QStringView tag) const;
    // `loweredTag` is asciiLower(tag).
    std::optional<QString> read(QStringView tag, QStringView loweredTag) const;

private:
    QString m_name;
    QRegularExpression m_doubleQuoted;
    QRegularExpression m_singleQuoted;
    QRegularExpression m_unquoted;
};

// The trimmed value of a CSS property in a declaration list, matched caselessly and only at the
// start of a declaration, so that "color" does not find "background-color".
class CssPropertyReader {
public:
    explicit CssPropertyReader(const QString &property);
    std::optional<QString> read(QStringView css) const;
    // `loweredCss` is asciiLower(css).
    std::optional<QString> read(QStringView css, QStringView loweredCss) const;

private:
    QString m_property;
    QRegularExpression m_pattern;
};

// What the declarations color, font-family (its first family), font-size, font-weight,
// font-style and text-decoration set.
StyleOverlay cssOverlay(QStringView css);
RunStyle applyCssStyle(const RunStyle &style, QStringView css);

// "#abc", "#aabbcc", "rgb(...)"/"rgba(...)" (alpha ignored) or a basic colour name, as opaque ARGB.
std::optional<quint32> parseCssColor(QStringView value);
// Points from "9", "9pt" or "12px" (0.75 points to the pixel).
std::optional<double> parseCssFontSize(QStringView value);
RunAlign alignFromString(QStringView value);

} // namespace richtext
