#pragma once

// Text primitives with the meaning ECMAScript gives them. The codec's rules were written as
// ECMAScript patterns; these keep a port to Qt and PCRE2 faithful where the two differ.

#include <QRegularExpression>
#include <QString>
#include <QStringView>

namespace richtext {

// ECMAScript's \s: PCRE2's \s (without Unicode properties) knows only the ASCII blanks.
bool isEcmaSpace(QChar c);
// The characters of ECMAScript's \s written for a PCRE2 character class, to splice into
// patterns: "[" + ecmaSpaceChars + "]" stands for \s and "[^" + ecmaSpaceChars + ">]" for [^\s>].
inline constexpr char ecmaSpaceChars[] =
    R"(\t\n\x{0B}\f\r \x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}\x{FEFF})";

// Trimming removes \s and U+0085, as a Dart or JavaScript trim does (Qt's keeps U+FEFF).
QStringView trimmed(QStringView text);
QStringView trimmedStart(QStringView text);

// Lower-cases ASCII letters only, keeping every offset. Caseless ECMAScript matching never pairs
// a non-ASCII character with an ASCII letter, but PCRE2's does (U+017F matches "s", U+212A "k");
// matching a lower-case pattern case-sensitively on this copy keeps the ECMAScript meaning.
QString asciiLower(QStringView text);
bool isAscii(QStringView text);

// A pattern compiled and JIT-compiled at once, so that later matches only read it.
QRegularExpression compiledPattern(const QString &pattern);

// Every occurrence of `needle` replaced, scanning left to right and never rescanning a
// replacement, as String.replaceAll does.
QString replaceAll(const QString &text, QStringView needle, QStringView replacement = {});

} // namespace richtext
