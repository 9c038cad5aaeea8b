/*
 * Reads and writes a part's body in its Content-Transfer-Encoding. decodeBody picks base64 or
 * quoted-printable from the headers, checks base64 with decodeStrictBase64 first, and keeps a body
 * that fails the check as raw text. appendEncodedForHeaders does the reverse for replacement text.
 * It writes base64 as UTF-8 split into 76-character lines by appendChunkedBase64.
 */
#include "infrastructure/utils/transfer_encoding.h"

#include "infrastructure/utils/ecma_text.h"
#include "infrastructure/utils/quoted_printable.h"

namespace richtext {

namespace {

bool isBase64Digit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+'
        || u == '/';
}

} // namespace

std::optional<QByteArray> decodeStrictBase64(QStringView text) {
    QByteArray compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!isEcmaSpace(c))
            compact.append(char(c.unicode() < 0x80 ? c.unicode() : '?'));
    }
    if (compact.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    // At most two trailing "=" count as padding. "QQ==" has two pad characters and two digits, and
    // an "=" anywhere else fails the digit check.
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    const qsizetype digits = compact.size() - padding;
    for (qsizetype i = 0; i < digits; ++i) {
        if (!isBase64Digit(QChar(compact[i])))
            return std::nullopt;
    }
    // Decoding starts only after the whole text has passed the checks above.
    return QByteArray::fromBase64(compact);
}

QString decodeBody(const MimeEntity &entity) {
    const QString encoding = transferEncoding(entity.headers);
    if (encoding == u"base64") {
        if (const std::optional<QByteArray> bytes = decodeStrictBase64(entity.body))
            return QString::fromUtf8(*bytes);
        // Invalid base64 is shown as the stored text instead of being lost.
        return entity.body.toString();
    }
    if (encoding == u"quoted-printable")
        return decodeQuotedPrintable(entity.body);
    return entity.body.toString();
}

void appendChunkedBase64(QString &out, const QByteArray &base64) {
    constexpr qsizetype lineLength = 76;
    // One line feed per 76 characters. For example, 200 characters become lines of 76, 76 and 48
    // joined by two line feeds.
    out.reserve(out.size() + base64.size() + base64.size() / lineLength + 1);
    for (qsizetype from = 0; from < base64.size(); from += lineLength) {
        if (from > 0)
            out.append(u'\n');
        // The characters are read as Latin-1, which is enough because base64 output is ASCII.
        out.append(QLatin1StringView(base64.sliced(from, qMin(lineLength, base64.size() - from))));
    }
}

void appendEncodedForHeaders(QString &out, QStringView text, const MimeHeaders &headers) {
    const QString encoding = transferEncoding(headers);
    // The text is encoded to UTF-8 bytes first, matching decodeBody's fromUtf8 on the way back.
    if (encoding == u"base64")
        appendChunkedBase64(out, text.toUtf8().toBase64());
    else if (encoding == u"quoted-printable")
        appendQuotedPrintable(out, text);
    else
        out.append(text);
}

} // namespace richtext
