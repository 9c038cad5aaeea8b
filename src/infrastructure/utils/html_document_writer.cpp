#include "infrastructure/utils/html_document_writer.h"

#include <QLocale>
#include <QStringList>

namespace richtext {

namespace {

void appendEscaped(QString &html, QStringView text) {
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            html.append(u"&amp;");
            break;
        case u'<':
            html.append(u"&lt;");
            break;
        case u'>':
            html.append(u"&gt;");
            break;
        case u'\n':
            html.append(u"<br>\n");
            break;
        default:
            html.append(c);
        }
    }
}

// A family name comes from mail we received as much as from the editor. Inside the quoted CSS
// string inside the attribute, a quote, semicolon, angle bracket or backslash would end the value
// or open markup of our own, so those characters are left out; no font name needs them.
QString cssFamilyName(const QString &family) {
    QString safe;
    safe.reserve(family.size());
    for (const QChar c : family) {
        if (c != u'"' && c != u'\'' && c != u';' && c != u'<' && c != u'>' && c != u'\\')
            safe.append(c);
    }
    return safe;
}

QString styleDeclarations(const RunStyle &style) {
    QStringList declarations;
    if (style.color)
        declarations.append(QStringLiteral("color:#%1").arg(*style.color & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
    if (style.fontFamily && !style.fontFamily->isEmpty())
        declarations.append(QStringLiteral("font-family:'%1'").arg(cssFamilyName(*style.fontFamily)));
    if (style.fontSize) {
        // Fixed notation, shortest form: "12", "10.5"; never an exponent the reader cannot parse.
        declarations.append(QStringLiteral("font-size:%1pt")
                                .arg(QString::number(*style.fontSize, 'f', QLocale::FloatingPointShortest)));
    }
    return declarations.join(u';');
}

} // namespace

QString runsToPlain(const QList<FormatRun> &runs) {
    QString plain;
    for (const FormatRun &run : runs)
        plain.append(run.text);
    return plain;
}

QString runsToInlineHtml(const QList<FormatRun> &runs) {
    QString html;
    for (const FormatRun &run : runs) {
        if (run.text.isEmpty())
            continue;
        QString opening;
        QString closing;
        if (const QString declarations = styleDeclarations(run.style); !declarations.isEmpty()) {
            opening = QStringLiteral("<span style=\"%1\">").arg(declarations);
            closing = QStringLiteral("</span>");
        }
        if (run.style.bold) {
            opening.append(u"<strong>");
            closing.prepend(u"</strong>");
        }
        if (run.style.italic) {
            opening.append(u"<em>");
            closing.prepend(u"</em>");
        }
        if (run.style.underline) {
            opening.append(u"<u>");
            closing.prepend(u"</u>");
        }
        html.append(opening);
        appendEscaped(html, run.text);
        html.append(closing);
    }
    return html;
}

QString runsToHtmlDocument(const QList<FormatRun> &runs, RunAlign align) {
    QString alignment;
    switch (align) {
    case RunAlign::left:
        break;
    case RunAlign::center:
        alignment = QStringLiteral(" style=\"text-align:center\"");
        break;
    case RunAlign::right:
        alignment = QStringLiteral(" style=\"text-align:right\"");
        break;
    case RunAlign::justify:
        alignment = QStringLiteral(" style=\"text-align:justify\"");
        break;
    }
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
                          "<html><head>\n"
                          "<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\" />\n"
                          "</head>\n"
                          "<body style=\"font-size: 12pt\">\n"
                          "<p")
        + alignment + u'>' + runsToInlineHtml(runs) + QStringLiteral("</p></body></html>");
}

} // namespace richtext
