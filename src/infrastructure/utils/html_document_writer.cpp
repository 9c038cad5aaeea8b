/*
 * Serialises format runs to plain text, an inline HTML fragment or a full HTML document. Each
 * non-empty run becomes escaped text wrapped, from outside in, in an optional styled span and then
 * strong, em and u tags. The tags close in reverse order, so they nest properly. The document form
 * adds a fixed HTML 4 header, a 12pt body and one paragraph that sets its alignment only when it
 * is not left. Buffers are reserved from a rough size estimate to limit reallocation.
 */
#include "infrastructure/utils/html_document_writer.h"

#include <QLocale>

namespace richtext {

namespace {

void appendEscaped(QString &html, QStringView text) {
    // from marks the start of the pending stretch of ordinary characters, which are copied in bulk
    // rather than one by one.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QStringView replacement;
        switch (text[i].unicode()) {
        case u'&':
            replacement = u"&amp;";
            break;
        case u'<':
            replacement = u"&lt;";
            break;
        case u'>':
            replacement = u"&gt;";
            break;
        case u'\n':
            // A line break becomes <br> but keeps its newline, so the HTML source keeps the text's
            // lines.
            replacement = u"<br>\n";
            break;
        default:
            continue;
        }
        html.append(text.sliced(from, i - from));
        html.append(replacement);
        from = i + 1;
    }
    // Appends the tail after the last escaped character, or the whole text when nothing needed
    // escaping.
    html.append(text.sliced(from));
}

// A family name comes from mail we received as much as from the editor. Inside the quoted CSS
// string inside the attribute, a quote, semicolon, angle bracket or backslash would end the value
// or open markup of our own, so those characters are left out; no font name needs them.
void appendCssFamilyName(QString &html, QStringView family) {
    for (const QChar c : family) {
        if (c != u'"' && c != u'\'' && c != u';' && c != u'<' && c != u'>' && c != u'\\')
            html.append(c);
    }
}

void appendStyleDeclarations(QString &html, const RunStyle &style) {
    bool first = true;
    // Puts semicolons only between declarations, never before the first one or after the last.
    const auto separate = [&] {
        if (!first)
            html.append(u';');
        first = false;
    };
    if (style.color) {
        separate();
        html.append(u"color:#");
        // Alpha is masked off and the hex is padded to six digits: 0xFF0000FF gives color:#0000ff.
        html.append(QString::number(*style.color & 0xFFFFFFu, 16).rightJustified(6, u'0'));
    }
    if (style.fontFamily && !style.fontFamily->isEmpty()) {
        separate();
        // The family sits inside single quotes, and appendCssFamilyName drops any quote that could
        // close them.
        html.append(u"font-family:'");
        appendCssFamilyName(html, *style.fontFamily);
        html.append(u'\'');
    }
    if (style.fontSize) {
        separate();
        // Fixed notation, shortest form: "12", "10.5"; never an exponent the reader cannot parse.
        html.append(u"font-size:");
        html.append(QString::number(*style.fontSize, 'f', QLocale::FloatingPointShortest));
        html.append(u"pt");
    }
}

void appendInlineHtml(QString &html, const QList<FormatRun> &runs) {
    for (const FormatRun &run : runs) {
        if (run.text.isEmpty())
            continue;
        const RunStyle &style = run.style;
        // Uses the same conditions as appendStyleDeclarations, so a span never gets an empty style
        // attribute.
        const bool span = style.color || (style.fontFamily && !style.fontFamily->isEmpty()) || style.fontSize;
        if (span) {
            html.append(u"<span style=\"");
            appendStyleDeclarations(html, style);
            html.append(u"\">");
        }
        if (style.bold)
            html.append(u"<strong>");
        if (style.italic)
            html.append(u"<em>");
        if (style.underline)
            html.append(u"<u>");
        appendEscaped(html, run.text);
        if (style.underline)
            html.append(u"</u>");
        if (style.italic)
            html.append(u"</em>");
        if (style.bold)
            html.append(u"</strong>");
        if (span)
            html.append(u"</span>");
    }
}

// A rough reservation: each run's text plus 96 for tags and styles, then an eighth more; two runs
// of 10 characters give 212 + 26 = 238.
qsizetype estimatedHtmlSize(const QList<FormatRun> &runs) {
    qsizetype size = 0;
    for (const FormatRun &run : runs)
        size += run.text.size() + 96;
    return size + size / 8;
}

} // namespace

QString runsToPlain(const QList<FormatRun> &runs) {
    // Sums the lengths first so that the result is allocated once.
    qsizetype size = 0;
    for (const FormatRun &run : runs)
        size += run.text.size();
    QString plain;
    plain.reserve(size);
    for (const FormatRun &run : runs)
        plain.append(run.text);
    return plain;
}

QString runsToInlineHtml(const QList<FormatRun> &runs) {
    QString html;
    html.reserve(estimatedHtmlSize(runs));
    appendInlineHtml(html, runs);
    return html;
}

QString runsToHtmlDocument(const QList<FormatRun> &runs, RunAlign align) {
    QString html;
    // The extra 300 covers the fixed header, the body and the paragraph tags.
    html.reserve(estimatedHtmlSize(runs) + 300);
    html.append(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
                u"<html><head>\n"
                u"<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\" />\n"
                u"</head>\n"
                u"<body style=\"font-size: 12pt\">\n"
                u"<p");
    switch (align) {
    // Left is the default, so it gets no style attribute.
    case RunAlign::left:
        break;
    case RunAlign::center:
        html.append(u" style=\"text-align:center\"");
        break;
    case RunAlign::right:
        html.append(u" style=\"text-align:right\"");
        break;
    case RunAlign::justify:
        html.append(u" style=\"text-align:justify\"");
        break;
    }
    html.append(u'>');
    appendInlineHtml(html, runs);
    html.append(u"</p></body></html>");
    return html;
}

} // namespace richtext
