/*
 * Finds markup in HTML text with linear scans: TagScanner walks tags left to right,
 * removeHiddenElements cuts out style, script and head elements, findBodyTag and bodyContent
 * locate the body, classifyTag maps a tag's text to a known element, and appendCollapsedWhitespace
 * folds blank runs. Needles handed to matchesAt must already be lower case, since only the
 * searched text is lowered. ForwardSearch keeps the last hit of each needle, so
 * removeHiddenElements, whose search positions only grow, scans each stretch of text at most once
 * per needle.
 */
#include "infrastructure/utils/html_markup.h"

#include "infrastructure/utils/ecma_text.h"

#include <array>

namespace richtext {

std::optional<TextSpan> TagScanner::next() {
    while (m_from < m_text.size()) {
        const qsizetype open = m_text.indexOf(u'<', m_from);
        if (open < 0)
            break;
        const qsizetype close = m_text.indexOf(u'>', open + 1);
        if (close < 0)
            break;
        // A "<" directly followed by ">" is no tag; scanning resumes just after that "<", so
        // "<><b>" yields the span of "<b>" only.
        if (close == open + 1) {
            m_from = open + 1;
            continue;
        }
        m_from = close + 1;
        return TextSpan{open, close + 1};
    }
    // With no further complete tag, the position moves to the end, so every later call returns
    // none at once.
    m_from = m_text.size();
    return std::nullopt;
}

namespace {

char16_t asciiLowerChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? char16_t(u + ('a' - 'A')) : u;
}

// Whether `lowerNeedle` stands at `at`, ASCII letters compared caselessly.
bool matchesAt(QStringView text, qsizetype at, QStringView lowerNeedle) {
    // A position outside the text, or too little text left for the needle, is no match.
    if (at < 0 || text.size() - at < lowerNeedle.size())
        return false;
    for (qsizetype i = 0; i < lowerNeedle.size(); ++i) {
        if (asciiLowerChar(text[at + i]) != lowerNeedle[i].unicode())
            return false;
    }
    return true;
}

// Needles here all begin with "<", so the fast search for that character finds the candidates.
qsizetype indexOfTag(QStringView text, QStringView lowerNeedle, qsizetype from) {
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (matchesAt(text, at, lowerNeedle))
            return at;
    }
    return -1;
}

qsizetype lastIndexOfTag(QStringView text, QStringView lowerNeedle) {
    // The guard on 0 matters because lastIndexOf with a start of -1 searches from the end again,
    // which would loop forever.
    for (qsizetype at = text.lastIndexOf(u'<'); at >= 0; at = at > 0 ? text.lastIndexOf(u'<', at - 1) : -1) {
        if (matchesAt(text, at, lowerNeedle))
            return at;
    }
    return -1;
}

// The first occurrence of a needle at or after positions that only grow, each part of the text
// searched once.
class ForwardSearch {
public:
    ForwardSearch(QStringView text, QStringView lowerNeedle) : m_text(text), m_needle(lowerNeedle) {}

    qsizetype from(qsizetype position) {
        // A hit at or after the position is still the first one there; a miss recorded from an
        // earlier position also holds, since the rest of the text was already searched. With a hit
        // at 50, asking from 30 returns 50, asking from 60 searches again from 60.
        if (m_found >= position || (m_found < 0 && m_searchedFrom >= 0 && m_searchedFrom <= position))
            return m_found;
        m_searchedFrom = position;
        m_found = m_needle.size() == 1 ? m_text.indexOf(m_needle.front(), position)
                                       : indexOfTag(m_text, m_needle, position);
        return m_found;
    }

private:
    QStringView m_text;
    QStringView m_needle;
    // -1 means no search has run yet.
    qsizetype m_searchedFrom = -1;
    qsizetype m_found = -1;
};

} // namespace

QString removeHiddenElements(const QString &html) {
    static constexpr std::array<QStringView, 3> openings{u"<style", u"<script", u"<head"};
    static constexpr std::array<QStringView, 3> closings{u"</style>", u"</script>", u"</head>"};

    const QStringView text(html);
    ForwardSearch tagEnd(text, u">");
    std::array<ForwardSearch, 3> closing{ForwardSearch(text, closings[0]), ForwardSearch(text, closings[1]),
                                         ForwardSearch(text, closings[2])};
    QString kept;
    qsizetype copied = 0;
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', from)) {
        from = open + 1;
        qsizetype which = 0;
        while (which < qsizetype(openings.size()) && !matchesAt(text, open, openings[which]))
            ++which;
        if (which == qsizetype(openings.size()))
            continue;
        // The opening tag ends at the first ">" after its name; with no ">" left, no element can
        // be complete, so the scan stops.
        const qsizetype openEnd = tagEnd.from(open + openings[which].size());
        if (openEnd < 0)
            break;
        // An element without its closing tag is kept, and the scan continues with the next "<"
        // after its start.
        const qsizetype close = closing[which].from(openEnd + 1);
        if (close < 0)
            continue;
        // The copy is reserved only at the first removal, because the input is returned unchanged
        // when nothing is removed.
        if (copied == 0)
            kept.reserve(html.size());
        kept.append(text.sliced(copied, open - copied));
        copied = close + closings[which].size();
        // Scanning resumes after the closing tag, so hidden elements nested in a removed one go
        // with it.
        from = copied;
    }
    if (copied == 0)
        return html;
    kept.append(text.sliced(copied));
    return kept;
}

std::optional<TextSpan> findBodyTag(QStringView html) {
    const qsizetype open = indexOfTag(html, u"<body", 0);
    if (open < 0)
        return std::nullopt;
    // The ">" is searched from just after the five characters of "<body".
    const qsizetype close = html.indexOf(u'>', open + 5);
    if (close < 0)
        return std::nullopt;
    return TextSpan{open, close + 1};
}

std::optional<TextSpan> bodyContent(QStringView html, TextSpan bodyTag) {
    const qsizetype close = lastIndexOfTag(html, u"</body>");
    // The last "</body>" is used; if none exists (-1) or it lies before the end of the body tag,
    // there is no content span.
    if (close < bodyTag.end)
        return std::nullopt;
    return TextSpan{bodyTag.end, close};
}

namespace {

bool isNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

// Group 1 of the first match of "</?\s*([a-z0-9]+)" in an all-ASCII tag, compared as if lower-cased.
QStringView tagName(QStringView tag) {
    // A tag from TagScanner begins with "<"; a later "<" in it is tried only when the earlier one
    // has no name after it, and an empty view results when none has, which tagFromName classifies
    // as other.
    for (qsizetype open = tag.indexOf(u'<'); open >= 0; open = tag.indexOf(u'<', open + 1)) {
        qsizetype begin = open + 1;
        if (begin < tag.size() && tag[begin] == u'/')
            ++begin;
        while (begin < tag.size() && isEcmaSpace(tag[begin]))
            ++begin;
        qsizetype end = begin;
        while (end < tag.size() && isNameCharacter(QChar(asciiLowerChar(tag[end]))))
            ++end;
        if (end > begin)
            return tag.sliced(begin, end - begin);
    }
    return {};
}

HtmlTag tagFromName(QStringView name) {
    static constexpr std::array<std::pair<QStringView, HtmlTag>, 10> known{{
        {u"b", HtmlTag::b},       {u"strong", HtmlTag::strong}, {u"i", HtmlTag::i},
        {u"em", HtmlTag::em},     {u"u", HtmlTag::u},           {u"font", HtmlTag::font},
        {u"span", HtmlTag::span}, {u"br", HtmlTag::br},         {u"p", HtmlTag::p},
        {u"div", HtmlTag::div},
    }};
    for (const auto &[knownName, tag] : known) {
        // The size test keeps "bold" from matching "b"; matchesAt lowers the tag name, so "B" and
        // "STRONG" match.
        if (name.size() == knownName.size() && matchesAt(name, 0, knownName))
            return tag;
    }
    return HtmlTag::other;
}

} // namespace

TagKind classifyTag(QStringView tag) {
    // Full Unicode lower-casing can turn a non-ASCII character into an ASCII letter ("İ" into
    // "i" and a combining dot), so only an all-ASCII tag may be compared ASCII-caselessly.
    if (isAscii(tag))
        return {tagFromName(tagName(tag)), tag.startsWith(u"</")};
    const QString lowered = tag.toString().toLower();
    return {tagFromName(tagName(lowered)), lowered.startsWith(u"</")};
}

void appendCollapsedWhitespace(QString &out, QStringView source) {
    const auto isBlank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    qsizetype from = 0;
    const qsizetype size = source.size();
    // Each stretch of blanks becomes one blank, including leading and trailing ones: "a \t\nb "
    // becomes "a b ", and "  x" becomes " x".
    while (from < size) {
        qsizetype end = from;
        while (end < size && !isBlank(source[end]))
            ++end;
        out.append(source.sliced(from, end - from));
        if (end == size)
            break;
        out.append(u' ');
        from = end;
        while (from < size && isBlank(source[from]))
            ++from;
    }
}

} // namespace richtext
