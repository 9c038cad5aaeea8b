/*
 * Builds new multipart/alternative messages from runs, and rewrites only the text parts of
 * existing messages. buildMultipartMime writes the headers and a plain and an HTML part, both
 * quoted-printable, into one reserved buffer with LF line ends, then converts the whole message to
 * CRLF once at the end. For rewriting, replaceTextInEntity chooses by the entity's headers. A
 * multipart body goes to rebuildMultipartBody, which splits it at the boundary and passes each
 * part to rebuildPart. rebuildPart separates the part's headers and calls replaceTextInEntity
 * again, one level deeper. All three append to one caller-owned string and expect LF line ends,
 * since part headers are found by "\n\n".
 */
#include "infrastructure/utils/mime_writer.h"

#include "infrastructure/utils/ecma_text.h"
#include "infrastructure/utils/html_document_writer.h"
#include "infrastructure/utils/quoted_printable.h"
#include "infrastructure/utils/transfer_encoding.h"

namespace richtext {

quint32 fnv1a32(QByteArrayView bytes) {
    quint32 hash = 2166136261u;
    for (const char byte : bytes) {
        // The cast to unsigned char keeps bytes above 0x7F from being sign-extended before the
        // XOR.
        hash ^= quint32(static_cast<unsigned char>(byte));
        hash *= 16777619u;
    }
    return hash;
}

QString buildMultipartMime(const QList<FormatRun> &runs, RunAlign align) {
    const QString plain = runsToPlain(runs);
    const QString html = runsToHtmlDocument(runs, align);
    const QString boundary =
        QStringLiteral("----=_BrantelMobile_%1").arg(fnv1a32(plain.toUtf8()), 8, 16, QLatin1Char('0'));
    QString message;
    // 400 covers the headers and boundaries, and 9/8 of the text covers the escapes. A plain text
    // of 800 and HTML of 2400 give 400 + 3600 = 4000, and with the extra 1/32 the reserve is 4125.
    const qsizetype estimate = 400 + (plain.size() + html.size()) * 9 / 8;
    message.reserve(estimate + estimate / 32);
    message.append(u"MIME-Version: 1.0\nX-Mailer: Brantel Mobile\nContent-Type: multipart/alternative;\n\tboundary=\"");
    message.append(boundary);
    // The quote closes the boundary parameter, the blank line ends the header block, and one more
    // line feed comes before the first delimiter.
    message.append(u"\"\n\n\n--");
    message.append(boundary);
    message.append(u"\nContent-Type: text/plain;\n\tcharset=\"utf-8\"\nContent-Transfer-Encoding: quoted-printable\n\n");
    appendQuotedPrintable(message, plain);
    message.append(u"\n--");
    message.append(boundary);
    message.append(u"\nContent-Type: text/html;\n\tcharset=\"utf-8\"\nContent-Transfer-Encoding: quoted-printable\n\n");
    appendQuotedPrintable(message, html);
    message.append(u"\n--");
    message.append(boundary);
    // The closing delimiter is the boundary with "--" appended.
    message.append(u"--\n");
    return withCrlf(std::move(message));
}

void replaceTextInEntity(QString &out, QStringView body, const MimeHeaders &headers,
                         const TextReplacements &replacements, int depth) {
    if (const std::optional<QString> separator = boundary(headers)) {
        // Past maxMultipartDepth the body is copied unchanged, which bounds the recursion through
        // rebuildPart.
        if (depth > maxMultipartDepth)
            out.append(body);
        else
            rebuildMultipartBody(out, body, *separator, replacements, depth);
        return;
    }
    const QString type = contentType(headers);
    // HTML is tested first. A body with no content type is treated as plain text, and any other
    // type, such as an attachment, is copied as it stands.
    if (type.contains(u"text/html"))
        appendEncodedForHeaders(out, replacements.html, headers);
    else if (type.contains(u"text/plain") || type.isEmpty())
        appendEncodedForHeaders(out, replacements.plain, headers);
    else
        out.append(body);
}

void rebuildMultipartBody(QString &out, QStringView body, const QString &boundary,
                          const TextReplacements &replacements, int depth) {
    // The loop re-adds "--" and the boundary before every later piece, so piece 0 is the preamble
    // and each later piece is the text after one delimiter.
    const QList<QStringView> pieces = splitAtDelimiters(body, boundary);
    out.append(pieces.first());
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        out.append(u"--");
        out.append(boundary);
        // A piece that starts with "--" after leading white space is the close delimiter and
        // epilogue, and it is copied without parsing.
        if (trimmedStart(pieces[i]).startsWith(u"--"))
            out.append(pieces[i]);
        else
            rebuildPart(out, pieces[i], replacements, depth);
    }
}

void rebuildPart(QString &out, QStringView part, const TextReplacements &replacements, int depth) {
    qsizetype leading = 0;
    while (leading < part.size() && part[leading] == u'\n')
        ++leading;
    const QStringView rest = part.sliced(leading);
    // For example, the part "\nContent-Type: text/plain\n\nHi\n" gives leading 1 and blank 24. The
    // first 27 characters are kept, and the body "Hi" is replaced.
    const qsizetype blank = rest.indexOf(u"\n\n");
    // A part with no blank line has no header/body split and is kept verbatim.
    if (blank < 0) {
        out.append(part);
        return;
    }
    const QStringView headerBlock = rest.first(blank);
    QStringView body = rest.sliced(blank + 2);
    // The final line feed belongs before the next delimiter. It is held outside the replaced body
    // so that the delimiter stays on its own line.
    const bool endsWithLineFeed = body.endsWith(u'\n');
    if (endsWithLineFeed)
        body.chop(1);
    out.append(part.first(leading + blank + 2));
    replaceTextInEntity(out, body, parseHeaders(headerBlock), replacements, depth + 1);
    if (endsWithLineFeed)
        out.append(u'\n');
}

} // namespace richtext
