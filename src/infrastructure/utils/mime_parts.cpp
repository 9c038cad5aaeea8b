/*
 * Reads MIME structure as views into one text with "\n" line ends: splitHeaderBody separates
 * headers from body at the first empty line, parseHeaders unfolds continuation lines into a map of
 * lower-cased names, boundary extracts the multipart delimiter, and splitParts cuts a body into
 * entities. collectTextParts walks nested multiparts depth first and keeps the first plain and the
 * first HTML part it meets. withLf and withCrlf convert line ends around this processing.
 */
#include "infrastructure/utils/mime_parts.h"

#include "infrastructure/utils/ecma_text.h"

namespace richtext {

bool looksLikeMime(QStringView text) {
    // Only the first 400 characters are lowered and searched for the header names.
    const QString start = text.first(qMin<qsizetype>(text.size(), 400)).toString().toLower();
    return start.contains(u"mime-version:") || start.contains(u"content-type:")
        || start.contains(u"content-transfer-encoding:");
}

QString withLf(const QString &text) {
    const QStringView view(text);
    qsizetype found = view.indexOf(u'\r');
    // Only a "\r" directly before "\n" is removed; a text with no such pair is returned without a
    // copy, and a lone "\r" stays.
    while (found >= 0 && (found + 1 >= view.size() || view[found + 1] != u'\n'))
        found = view.indexOf(u'\r', found + 1);
    if (found < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (; found >= 0; found = view.indexOf(u'\r', found + 1)) {
        if (found + 1 < view.size() && view[found + 1] == u'\n') {
            result.append(view.sliced(from, found - from));
            // Skipping just the "\r" lets the "\n" start the next copied slice.
            from = found + 1;
        }
    }
    result.append(view.sliced(from));
    return result;
}

QString withCrlf(QString text) {
    const qsizetype lineFeeds = text.count(u'\n');
    if (lineFeeds == 0)
        return text;
    // The string grows by one QChar per line feed, and characters are moved from the back, each
    // shifted right by the line feeds before it, so nothing is overwritten before it is read;
    // "a\nb" grows to four QChars and becomes "a\r\nb".
    qsizetype from = text.size();
    text.resize(from + lineFeeds);
    QChar *const data = text.data();
    for (qsizetype to = text.size(); from > 0;) {
        const QChar c = data[--from];
        data[--to] = c;
        if (c == u'\n')
            data[--to] = u'\r';
    }
    return text;
}

MimeHeaders parseHeaders(QStringView block) {
    QList<QString> lines;
    for (const QStringView line : block.tokenize(u'\n')) {
        if (line.isEmpty())
            continue;
        // A line starting with a blank or tab continues the previous header, joined by one blank;
        // one before any header stands as a line of its own.
        const bool continuation = line.front() == u' ' || line.front() == u'\t';
        if (continuation && !lines.isEmpty()) {
            lines.last().append(u' ');
            lines.last().append(trimmed(line));
        } else {
            lines.append(line.toString());
        }
    }
    MimeHeaders headers;
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(u':');
        // Lines without a colon, or starting with one, carry no header and are dropped;
        // "Content-Type : text/html" gives the name "content-type".
        if (colon <= 0)
            continue;
        const QStringView view(line);
        headers.insert(trimmed(view.first(colon)).toString().toLower(),
                       trimmed(view.sliced(colon + 1)).toString());
    }
    return headers;
}

namespace {

QStringView withoutLeadingLineFeeds(QStringView text) {
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == u'\n')
        ++begin;
    return text.sliced(begin);
}

} // namespace

MimeEntity splitHeaderBody(QStringView text) {
    text = withoutLeadingLineFeeds(text);
    const qsizetype blank = text.indexOf(u"\n\n");
    // Without an empty line, a first line holding a colon makes the whole text headers with an
    // empty body ("Subject: x"), while any other text is all body ("hello").
    if (blank >= 0)
        return {parseHeaders(text.first(blank)), text.sliced(blank + 2)};
    const qsizetype lineEnd = text.indexOf(u'\n');
    const QStringView firstLine = lineEnd < 0 ? text : text.first(lineEnd);
    if (firstLine.contains(u':'))
        return {parseHeaders(text), text.sliced(text.size())};
    return {MimeHeaders(), text};
}

RawMimeEntity splitHeaderBodyRaw(QStringView text) {
    text = withoutLeadingLineFeeds(text);
    const qsizetype blank = text.indexOf(u"\n\n");
    // Without an empty line the whole text is the header block and the body is an empty view at
    // its end.
    if (blank < 0)
        return {text, text.sliced(text.size())};
    return {text.first(blank), text.sliced(blank + 2)};
}

QString contentType(const MimeHeaders &headers) {
    return headers.value(QStringLiteral("content-type")).toLower();
}

QString transferEncoding(const MimeHeaders &headers) {
    return trimmed(headers.value(QStringLiteral("content-transfer-encoding"))).toString().toLower();
}

std::optional<QString> boundary(const MimeHeaders &headers) {
    // The pattern runs on the ASCII-lowered copy, but the value is sliced from the original at the
    // match positions, so 'boundary="AbC"' yields "AbC" with its case.
    static const QRegularExpression parameter = compiledPattern(QStringLiteral(R"re(boundary="?([^";]+)"?)re"));
    const QString type = headers.value(QStringLiteral("content-type"));
    if (!type.toLower().contains(u"multipart"))
        return std::nullopt;
    const QString lowered = asciiLower(type);
    const QRegularExpressionMatch match = parameter.match(lowered);
    if (!match.hasMatch())
        return std::nullopt;
    return trimmed(QStringView(type).sliced(match.capturedStart(1), match.capturedLength(1))).toString();
}

QList<QStringView> splitAtDelimiters(QStringView body, QStringView boundary) {
    QString delimiter = QStringLiteral("--");
    delimiter += boundary;
    QList<QStringView> pieces;
    qsizetype from = 0;
    while (true) {
        // The first piece is the text before the first delimiter and the last follows the closing
        // one: with boundary "b", "--b\nA\n--b--\n" gives "", "\nA\n" and "--\n".
        const qsizetype found = body.indexOf(delimiter, from);
        pieces.append(body.sliced(from, (found < 0 ? body.size() : found) - from));
        if (found < 0)
            break;
        from = found + delimiter.size();
    }
    return pieces;
}

QList<MimeEntity> splitParts(QStringView body, QStringView boundary) {
    QList<MimeEntity> parts;
    for (const QStringView piece : splitAtDelimiters(body, boundary)) {
        const QStringView start = trimmedStart(piece);
        // In that example the empty first piece and the "--\n" after the closing delimiter are
        // skipped, and "\nA\n" becomes a part whose body is "A\n".
        if (start.isEmpty() || start.startsWith(u"--"))
            continue;
        parts.append(splitHeaderBody(piece));
    }
    return parts;
}

TextParts collectTextParts(const MimeEntity &entity, int depth) {
    TextParts found;
    const std::optional<QString> separator = boundary(entity.headers);
    // A non-multipart entity is its own result: HTML when its type contains text/html, and plain
    // for any other type, including none.
    if (!separator) {
        if (contentType(entity.headers).contains(u"text/html"))
            found.html = entity;
        else
            found.plain = entity;
        return found;
    }
    // The message is at depth 0, so an entity at depth 17 returns empty and its parts are never
    // split.
    if (depth > maxMultipartDepth)
        return found;
    // The first part found of each kind wins; a nested multipart fills only the kinds still
    // missing, and parts of other types are ignored.
    for (const MimeEntity &part : splitParts(entity.body, *separator)) {
        const QString type = contentType(part.headers);
        if (type.contains(u"multipart")) {
            TextParts nested = collectTextParts(part, depth + 1);
            if (!found.plain)
                found.plain = std::move(nested.plain);
            if (!found.html)
                found.html = std::move(nested.html);
        } else if (type.contains(u"text/plain")) {
            if (!found.plain)
                found.plain = part;
        } else if (type.contains(u"text/html")) {
            if (!found.html)
                found.html = part;
        }
    }
    return found;
}

} // namespace richtext
