/*
 * Converts stored activity bodies, either plain text or MIME, to and from editor runs. The readers
 * first turn line ends into LF and split the headers from the body. mimeToRuns and mimeToAlign
 * then pick the text parts through collectTextParts, while entityToPlain walks the multiparts
 * itself and prefers plain text at each level. mimeWithReplacedRuns keeps the original message and
 * substitutes only its text parts through replaceTextInEntity, and it restores CRLF when the input
 * had any.
 */
#include "infrastructure/utils/rich_text_codec.h"

#include "infrastructure/utils/css_style.h"
#include "infrastructure/utils/ecma_text.h"
#include "infrastructure/utils/html_document_writer.h"
#include "infrastructure/utils/html_plain_text.h"
#include "infrastructure/utils/html_runs_reader.h"
#include "infrastructure/utils/mime_parts.h"
#include "infrastructure/utils/mime_writer.h"
#include "infrastructure/utils/transfer_encoding.h"

using namespace richtext;

namespace {

QString entityToPlain(const MimeEntity &entity, int depth) {
    const std::optional<QString> separator = boundary(entity.headers);
    if (!separator) {
        const QString decoded = decodeBody(entity);
        // A single-part HTML body is converted to text. Any other single part is returned decoded
        // and trimmed.
        if (contentType(entity.headers).contains(u"text/html"))
            return trimmed(htmlToPlain(decoded)).toString();
        return trimmed(decoded).toString();
    }
    // Beyond maxMultipartDepth a nested multipart contributes no text.
    if (depth > maxMultipartDepth)
        return QString();
    std::optional<QString> plain;
    std::optional<MimeEntity> html;
    for (const MimeEntity &part : splitParts(entity.body, *separator)) {
        const QString type = contentType(part.headers);
        // A nested multipart is read only while no plain text has been found. Its result counts
        // only if it is not blank.
        if (type.contains(u"multipart")) {
            if (plain)
                continue;
            if (QString nested = entityToPlain(part, depth + 1); !trimmed(nested).isEmpty())
                plain = std::move(nested);
        } else if (type.contains(u"text/plain")) {
            // The first plain part wins, and later ones are ignored.
            if (!plain)
                plain = decodeBody(part);
        } else if (type.contains(u"text/html")) {
            // The HTML part is kept undecoded and decoded only if the plain text turns out blank.
            if (!html)
                html = part;
        }
    }
    if (plain && !trimmed(*plain).isEmpty())
        return trimmed(*plain).toString();
    if (!html)
        return QString();
    return trimmed(htmlToPlain(decodeBody(*html))).toString();
}

} // namespace

QList<FormatRun> mimeToRuns(const QString &body) {
    if (trimmed(body).isEmpty())
        return {};
    // Text that is not MIME becomes one run exactly as stored, untrimmed.
    if (!looksLikeMime(body))
        return {FormatRun{body, RunStyle()}};
    const QString message = withLf(body);
    const TextParts parts = collectTextParts(splitHeaderBody(message));
    // HTML takes precedence for its formatting. A blank HTML part falls back to the plain part.
    if (parts.html) {
        const QString html = decodeBody(*parts.html);
        if (!trimmed(html).isEmpty())
            return htmlToRuns(html);
    }
    if (parts.plain)
        return {FormatRun{trimmed(decodeBody(*parts.plain)).toString(), RunStyle()}};
    return {};
}

RunAlign mimeToAlign(const QString &body) {
    // Static, so the character class and the patterns below are built once per process.
    static const QString space = QStringLiteral("[") + QLatin1StringView(ecmaSpaceChars) + u']';
    static const QRegularExpression textAlign = compiledPattern(
        QStringLiteral("text-align%1*:%1*(left|right|center|justify)").arg(space));
    static const QRegularExpression alignAttribute = compiledPattern(
        QStringLiteral("align%1*=%1*\"?(left|right|center|justify)\"?").arg(space));
    if (!looksLikeMime(body))
        return RunAlign::left;
    const QString message = withLf(body);
    const TextParts parts = collectTextParts(splitHeaderBody(message));
    if (!parts.html)
        return RunAlign::left;
    // The text is lowercased so that "Text-Align: Center" matches the lowercase patterns.
    const QString lowered = asciiLower(decodeBody(*parts.html));
    QRegularExpressionMatch match = textAlign.match(lowered);
    // Any text-align wins over an align attribute, even one earlier in the text. So <p align=right
    // style="text-align:center"> gives center.
    if (!match.hasMatch())
        match = alignAttribute.match(lowered);
    return match.hasMatch() ? alignFromString(match.capturedView(1)) : RunAlign::left;
}

QString mimeToPlainText(const QString &body) {
    if (trimmed(body).isEmpty())
        return QString();
    // Non-MIME text is returned untouched, without trimming.
    if (!looksLikeMime(body))
        return body;
    const QString message = withLf(body);
    return entityToPlain(splitHeaderBody(message), 0);
}

QString mimeWithReplacedRuns(const QString &existing, const QList<FormatRun> &runs, RunAlign align) {
    if (!looksLikeMime(existing))
        return runsToPlain(runs);
    // This is recorded before withLf removes the carriage returns, so that the output can match
    // the input's line ends.
    const bool crlf = existing.contains(u"\r\n");
    const QString text = withLf(existing);
    const RawMimeEntity message = splitHeaderBodyRaw(text);
    const MimeHeaders headers = parseHeaders(message.headerBlock);
    // Without an HTML part, the existing message is discarded in favour of a fresh two-part one.
    if (!collectTextParts({headers, message.body}).html)
        return buildMultipartMime(runs, align);
    const TextReplacements replacements{runsToPlain(runs), runsToHtmlDocument(runs, align)};
    QString rewritten;
    // Room for the encoded replacements and, with CRLF, a carriage return per line of 76.
    const qsizetype estimate = text.size() + (replacements.plain.size() + replacements.html.size()) * 9 / 8;
    rewritten.reserve(estimate + estimate / 32);
    rewritten.append(message.headerBlock);
    rewritten.append(u"\n\n");
    replaceTextInEntity(rewritten, message.body, headers, replacements);
    return crlf ? withCrlf(std::move(rewritten)) : rewritten;
}
