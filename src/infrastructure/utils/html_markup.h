#pragma once

// Finding the markup in HTML text the way the codec's patterns define it, by linear scans: the
// regular expressions themselves backtrack quadratically on unclosed elements or on a "<"
// without a ">" in a large text. Caseless means ASCII letters only, as in ECMAScript.

#include <QString>
#include <QStringView>

#include <optional>

namespace richtext {

// [begin, end) of a piece of text.
struct TextSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The tags "<[^>]+>" matches, from left to right: a "<", at least one other character, and the
// first ">" after them.
class TagScanner {
public:
    explicit TagScanner(QStringView text, qsizetype from = 0) : m_text(text), m_from(from) {}
    std::optional<TextSpan> next();

private:
    QStringView m_text;
    qsizetype m_from;
};

// Removes every style, script and head element with its content, as
// "<(style|script|head)[^>]*>.*?</\1>" (caseless, dot matching line ends) would.
QString removeHiddenElements(const QString &html);

// The first "<body[^>]*>" tag, and the text of "<body[^>]*>(.*)</body>" (up to the last
// "</body>"), caseless.
std::optional<TextSpan> findBodyTag(QStringView html);
std::optional<TextSpan> bodyContent(QStringView html, TextSpan bodyTag);

// The elements the reader of formatted runs knows; everything else is `other`.
enum class HtmlTag { b, strong, i, em, u, font, span, br, p, div, other };

struct TagKind {
    HtmlTag tag = HtmlTag::other;
    bool closing = false;
};

// Classifies a tag by its lower-cased text: closing when it begins with "</", named by the
// first match of "</?\s*([a-z0-9]+)" in it.
TagKind classifyTag(QStringView tag);

// Appends `source` with every run of blanks, tabs, carriage returns and line feeds as one blank.
void appendCollapsedWhitespace(QString &out, QStringView source);

} // namespace richtext
