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
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    const qsizetype digits = compact.size() - padding;
    for (qsizetype i = 0; i < digits; ++i) {
        if (!isBase64Digit(QChar(compact[i])))
            return std::nullopt;
    }
    return QByteArray::fromBase64(compact);
}

QString decodeBody(const MimeEntity &entity) {
    const QString encoding = transferEncoding(entity.headers);
    if (encoding == u"base64") {
        if (const std::optional<QByteArray> bytes = decodeStrictBase64(entity.body))
            return QString::fromUtf8(*bytes);
        return entity.body;
    }
    if (encoding == u"quoted-printable")
        return decodeQuotedPrintable(entity.body);
    return entity.body;
}

QString chunkBase64(const QByteArray &base64) {
    constexpr qsizetype lineLength = 76;
    QString chunked;
    chunked.reserve(base64.size() + base64.size() / lineLength + 1);
    for (qsizetype from = 0; from < base64.size(); from += lineLength) {
        if (from > 0)
            chunked.append(u'\n');
        chunked.append(QLatin1StringView(base64.sliced(from, qMin(lineLength, base64.size() - from))));
    }
    return chunked;
}

QString encodeForHeaders(const QString &text, const MimeHeaders &headers) {
    const QString encoding = transferEncoding(headers);
    if (encoding == u"base64")
        return chunkBase64(text.toUtf8().toBase64());
    if (encoding == u"quoted-printable")
        return encodeQuotedPrintable(text);
    return text;
}

} // namespace richtext
