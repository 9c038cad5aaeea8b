/*
 * Converts mail HTML to formatted runs: hidden elements are removed, the body tag's style becomes
 * the base style, and only the body's content is read when it is found. Text and tags from
 * TagScanner alternate through RunsReader, which buffers text with whitespace collapsed. Each
 * formatting tag flushes the buffer under the current style of the StyleStack before pushing or
 * closing, so each run carries one style. Entities are decoded only at a flush, after tags were
 * cut out, so a decoded "&lt;" is never taken for markup; RunTidier receives the runs and produces
 * the final list.
 */
#include "infrastructure/utils/html_runs_reader.h"

#include "infrastructure/utils/css_style.h"
#include "infrastructure/utils/ecma_text.h"
#include "infrastructure/utils/html_entities.h"
#include "infrastructure/utils/html_markup.h"
#include "infrastructure/utils/run_tidying.h"
#include "infrastructure/utils/style_stack.h"

namespace richtext {

namespace {

// A function-local static, built on first use and shared by the body, span and font readings.
const AttributeReader &styleAttribute() {
    static const AttributeReader reader(QStringLiteral("style"));
    return reader;
}

// The style attribute is read first; valid color and nonempty face attributes then override its
// colour and family. The ASCII-lowered copy of the tag is made once and handed to each reader.
StyleOverlay fontTagOverlay(QStringView tag) {
    const QString loweredTag = asciiLower(tag);
    static const AttributeReader colorAttribute(QStringLiteral("color"));
    static const AttributeReader faceAttribute(QStringLiteral("face"));
    StyleOverlay overlay = cssOverlay(styleAttribute().read(tag, loweredTag).value_or(QString()));
    const std::optional<QString> color = colorAttribute.read(tag, loweredTag);
    // A colour that parseCssColor rejects leaves the colour from the style attribute in place.
    if (const std::optional<quint32> parsed = color ? parseCssColor(*color) : std::nullopt)
        overlay.color = parsed;
    if (const std::optional<QString> face = faceAttribute.read(tag, loweredTag); face && !face->isEmpty())
        overlay.fontFamily = face;
    return overlay;
}

// What an opening formatting tag sets; none for a tag that formats nothing.
std::optional<StyleOverlay> openingOverlay(HtmlTag tag, QStringView text) {
    StyleOverlay overlay;
    switch (tag) {
    case HtmlTag::b:
    case HtmlTag::strong:
        overlay.bold = true;
        return overlay;
    case HtmlTag::i:
    case HtmlTag::em:
        overlay.italic = true;
        return overlay;
    case HtmlTag::u:
        overlay.underline = true;
        return overlay;
    case HtmlTag::font:
        return fontTagOverlay(text);
    case HtmlTag::span:
        // A span formats only through its style attribute; without one the overlay comes from an
        // empty style.
        return cssOverlay(styleAttribute().read(text).value_or(QString()));
    case HtmlTag::br:
    case HtmlTag::p:
    case HtmlTag::div:
    case HtmlTag::other:
        break;
    }
    return std::nullopt;
}

bool isFormattingTag(HtmlTag tag) {
    switch (tag) {
    case HtmlTag::b:
    case HtmlTag::strong:
    case HtmlTag::i:
    case HtmlTag::em:
    case HtmlTag::u:
    case HtmlTag::font:
    case HtmlTag::span:
        return true;
    case HtmlTag::br:
    case HtmlTag::p:
    case HtmlTag::div:
    case HtmlTag::other:
        break;
    }
    return false;
}

class RunsReader {
public:
    explicit RunsReader(RunStyle base) : m_stack(std::move(base)) {}

    void addSourceText(QStringView source) { appendCollapsedWhitespace(m_buffer, source); }

    void addTag(QStringView text) {
        const TagKind kind = classifyTag(text);
        // A br, opening or closing, breaks the line without flushing, so the line feed stays
        // inside the current run.
        if (kind.tag == HtmlTag::br) {
            m_buffer.append(u'\n');
        } else if (kind.tag == HtmlTag::p || kind.tag == HtmlTag::div) {
            // Only the end of a paragraph or division breaks the line; its opening tag adds
            // nothing.
            if (kind.closing)
                m_buffer.append(u'\n');
        } else if (isFormattingTag(kind.tag)) {
            flush();
            if (kind.closing)
                m_stack.close(kind.tag);
            else
                m_stack.push({kind.tag, *openingOverlay(kind.tag, text)});
        }
    }

    QList<FormatRun> finish() {
        // Text after the last tag is still in the buffer and must be flushed before the tidier
        // finishes.
        flush();
        return m_tidier.finish();
    }

private:
    void flush() {
        if (m_buffer.isEmpty())
            return;
        m_tidier.add(decodeEntities(m_buffer), m_stack.current());
        m_buffer.resize(0);
    }

    StyleStack m_stack;
    RunTidier m_tidier;
    QString m_buffer;
};

} // namespace

QList<FormatRun> htmlToRuns(const QString &html) {
    const QString visible = removeHiddenElements(html);
    const QStringView text(visible);

    RunStyle base;
    // Without a body tag, or with one but no "</body>" after it, the whole text is read; the body
    // tag itself is then scanned as an ignored tag.
    TextSpan content{0, text.size()};
    if (const std::optional<TextSpan> bodyTag = findBodyTag(text)) {
        const QStringView tag = text.sliced(bodyTag->begin, bodyTag->end - bodyTag->begin);
        base = applyCssStyle(base, styleAttribute().read(tag).value_or(QString()));
        if (const std::optional<TextSpan> inner = bodyContent(text, *bodyTag))
            content = *inner;
    }

    const QStringView source = text.sliced(content.begin, content.end - content.begin);
    RunsReader reader(std::move(base));
    TagScanner tags(source);
    qsizetype previousEnd = 0;
    while (const std::optional<TextSpan> tag = tags.next()) {
        // The text between the previous tag and this one goes in before the tag, keeping document
        // order.
        reader.addSourceText(source.sliced(previousEnd, tag->begin - previousEnd));
        reader.addTag(source.sliced(tag->begin, tag->end - tag->begin));
        previousEnd = tag->end;
    }
    reader.addSourceText(source.sliced(previousEnd));
    return reader.finish();
}

} // namespace richtext
