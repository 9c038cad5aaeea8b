#include "infrastructure/utils/mime_writer.h"

#include "infrastructure/utils/ecma_text.h"
#include "infrastructure/utils/html_document_writer.h"
#include "infrastructure/utils/quoted_printable.h"
#include "infrastructure/utils/transfer_encoding.h"

namespace richtext {

quint32 fnv1a32(QByteArrayView bytes) {
    quint32 hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= quint32(static_cast<unsigned char>(byte));
        hash *= 16777619u;
    }
    return hash;
}

QString buildMultipartMime(const QList<FormatRun> &runs, RunAlign align) {
    const QString plain = runsToPlain(runs);
    const QString boundary = QStringLiteral("----=_BrantelMobile_%1").arg(fnv1a32(plain.toUtf8()), 8, 16, QLatin1Char('0'));
    QString message;
    message.append(u"MIME-Version: 1.0\nX-Mailer: Brantel Mobile\nContent-Type: multipart/alternative;\n\tboundary=\"");
    message.append(boundary);
    message.append(u"\"\n\n\n--");
    message.append(boundary);
    message.append(u"\nContent-Type: text/plain;\n\tcharset=\"utf-8\"\nContent-Transfer-Encoding: quoted-printable\n\n");
    message.append(encodeQuotedPrintable(plain));
    message.append(u"\n--");
    message.append(boundary);
    message.append(u"\nContent-Type: text/html;\n\tcharset=\"utf-8\"\nContent-Transfer-Encoding: quoted-printable\n\n");
    message.append(encodeQuotedPrintable(runsToHtmlDocument(runs, align)));
    message.append(u"\n--");
    message.append(boundary);
    message.append(u"--\n");
    return withCrlf(message);
}

QString replaceTextInEntity(const QString &body, const MimeHeaders &headers, const TextReplacements &replacements,
                            int depth) {
    if (const std::optional<QString> separator = boundary(headers))
        return depth > maxMultipartDepth ? body : rebuildMultipartBody(body, *separator, replacements, depth);
    const QString type = contentType(headers);
    if (type.contains(u"text/html"))
        return encodeForHeaders(replacements.html, headers);
    if (type.contains(u"text/plain") || type.isEmpty())
        return encodeForHeaders(replacements.plain, headers);
    return body;
}

QString rebuildMultipartBody(const QString &body, const QString &boundary, const TextReplacements &replacements,
                             int depth) {
    const QString delimiter = QStringLiteral("--") + boundary;
    const QList<QStringView> pieces = splitAtDelimiters(body, boundary);
    QString rebuilt;
    rebuilt.reserve(body.size());
    rebuilt.append(pieces.first());
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        rebuilt.append(delimiter);
        if (trimmedStart(pieces[i]).startsWith(u"--"))
            rebuilt.append(pieces[i]);
        else
            rebuilt.append(rebuildPart(pieces[i], replacements, depth));
    }
    return rebuilt;
}

QString rebuildPart(QStringView part, const TextReplacements &replacements, int depth) {
    qsizetype leading = 0;
    while (leading < part.size() && part[leading] == u'\n')
        ++leading;
    const QStringView rest = part.sliced(leading);
    const qsizetype blank = rest.indexOf(u"\n\n");
    if (blank < 0)
        return part.toString();
    const QStringView headerBlock = rest.first(blank);
    QStringView body = rest.sliced(blank + 2);
    const bool endsWithLineFeed = body.endsWith(u'\n');
    if (endsWithLineFeed)
        body.chop(1);
    QString rebuilt = part.first(leading + blank + 2).toString();
    rebuilt.append(replaceTextInEntity(body.toString(), parseHeaders(headerBlock), replacements, depth + 1));
    if (endsWithLineFeed)
        rebuilt.append(u'\n');
    return rebuilt;
}

} // namespace richtext
