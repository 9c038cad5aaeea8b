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
        if (close == open + 1) {
            m_from = open + 1;
            continue;
        }
        m_from = close + 1;
        return TextSpan{open, close + 1};
    }
    m_from = m_text.size();
    return std::nullopt;
}

namespace {

// The first occurrence of a needle at or after positions that only grow, each part of the text
// searched once.
class ForwardSearch {
public:
    ForwardSearch(QStringView text, QStringView needle) : m_text(text), m_needle(needle) {}

    qsizetype from(qsizetype position) {
        if (m_found >= position || (m_found < 0 && m_searchedFrom >= 0 && m_searchedFrom <= position))
            return m_found;
        m_searchedFrom = position;
        m_found = m_text.indexOf(m_needle, position);
        return m_found;
    }

private:
    QStringView m_text;
    QStringView m_needle;
    qsizetype m_searchedFrom = -1;
    qsizetype m_found = -1;
};

} // namespace

LoweredHtml removeHiddenElements(const QString &html) {
    static constexpr std::array<QStringView, 3> names{u"style", u"script", u"head"};
    static constexpr std::array<QStringView, 3> closings{u"</style>", u"</script>", u"</head>"};

    QString lowered = asciiLower(html);
    const QStringView scan(lowered);
    ForwardSearch tagEnd(scan, u">");
    std::array<ForwardSearch, 3> closing{ForwardSearch(scan, closings[0]), ForwardSearch(scan, closings[1]),
                                         ForwardSearch(scan, closings[2])};
    LoweredHtml kept;
    qsizetype copied = 0;
    qsizetype from = 0;
    for (qsizetype open = scan.indexOf(u'<'); open >= 0; open = scan.indexOf(u'<', from)) {
        from = open + 1;
        qsizetype which = 0;
        while (which < qsizetype(names.size()) && !scan.sliced(open + 1).startsWith(names[which]))
            ++which;
        if (which == qsizetype(names.size()))
            continue;
        const qsizetype openEnd = tagEnd.from(open + 1 + names[which].size());
        if (openEnd < 0)
            break;
        const qsizetype close = closing[which].from(openEnd + 1);
        if (close < 0)
            continue;
        kept.text.append(QStringView(html).sliced(copied, open - copied));
        kept.lowered.append(scan.sliced(copied, open - copied));
        copied = close + closings[which].size();
        from = copied;
    }
    if (copied == 0)
        return {html, lowered};
    kept.text.append(QStringView(html).sliced(copied));
    kept.lowered.append(scan.sliced(copied));
    return kept;
}

std::optional<TextSpan> findBodyTag(QStringView lowered) {
    const qsizetype open = lowered.indexOf(u"<body");
    if (open < 0)
        return std::nullopt;
    const qsizetype close = lowered.indexOf(u'>', open + 5);
    if (close < 0)
        return std::nullopt;
    return TextSpan{open, close + 1};
}

std::optional<TextSpan> bodyContent(QStringView lowered, TextSpan bodyTag) {
    const qsizetype close = lowered.lastIndexOf(u"</body>");
    if (close < bodyTag.end)
        return std::nullopt;
    return TextSpan{bodyTag.end, close};
}

namespace {

bool isNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

QStringView tagName(QStringView lowered) {
    for (qsizetype open = lowered.indexOf(u'<'); open >= 0; open = lowered.indexOf(u'<', open + 1)) {
        qsizetype begin = open + 1;
        if (begin < lowered.size() && lowered[begin] == u'/')
            ++begin;
        while (begin < lowered.size() && isEcmaSpace(lowered[begin]))
            ++begin;
        qsizetype end = begin;
        while (end < lowered.size() && isNameCharacter(lowered[end]))
            ++end;
        if (end > begin)
            return lowered.sliced(begin, end - begin);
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
        if (name == knownName)
            return tag;
    }
    return HtmlTag::other;
}

} // namespace

TagKind classifyTag(QStringView tag, QStringView loweredTag) {
    // Full Unicode lower-casing can turn a non-ASCII character into an ASCII letter ("İ" into
    // "i" and a combining dot), so only an all-ASCII tag may use the ASCII-lowered copy.
    if (isAscii(tag))
        return {tagFromName(tagName(loweredTag)), loweredTag.startsWith(u"</")};
    const QString lowered = tag.toString().toLower();
    return {tagFromName(tagName(lowered)), lowered.startsWith(u"</")};
}

void appendCollapsedWhitespace(QString &out, QStringView source) {
    const auto isBlank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    qsizetype from = 0;
    const qsizetype size = source.size();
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
