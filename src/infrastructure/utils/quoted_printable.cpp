#include "infrastructure/utils/quoted_printable.h"

#include "infrastructure/utils/ecma_text.h"

#include <QByteArray>

namespace richtext {

namespace {

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// UTF-8 of the characters; a lone surrogate becomes U+FFFD, as QString::toUtf8 would do.
void appendUtf8(QByteArray &out, QStringView text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        char32_t code = u;
        if (QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            code = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            code = 0xFFFD;
        }
        if (code < 0x800) {
            out.append(char(0xC0 | (code >> 6)));
        } else if (code < 0x10000) {
            out.append(char(0xE0 | (code >> 12)));
            out.append(char(0x80 | ((code >> 6) & 0x3F)));
        } else {
            out.append(char(0xF0 | (code >> 18)));
            out.append(char(0x80 | ((code >> 12) & 0x3F)));
            out.append(char(0x80 | ((code >> 6) & 0x3F)));
        }
        out.append(char(0x80 | (code & 0x3F)));
    }
}

} // namespace

QString decodeQuotedPrintable(const QString &text) {
    const QString joined = replaceAll(replaceAll(text, u"=\n"), u"=\r\n");
    const QStringView view(joined);
    QByteArray bytes;
    bytes.reserve(joined.size());
    qsizetype from = 0;
    for (qsizetype equals = view.indexOf(u'='); equals >= 0; equals = view.indexOf(u'=', from)) {
        appendUtf8(bytes, view.sliced(from, equals - from));
        const int high = equals + 2 < view.size() ? hexValue(view[equals + 1]) : -1;
        const int low = high >= 0 ? hexValue(view[equals + 2]) : -1;
        if (low >= 0) {
            bytes.append(char(high * 16 + low));
            from = equals + 3;
        } else {
            bytes.append('=');
            from = equals + 1;
        }
    }
    appendUtf8(bytes, view.sliced(from));
    return QString::fromUtf8(bytes);
}

QString encodeQuotedPrintable(QStringView text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    constexpr int maxLineLength = 75;
    const QByteArray bytes = text.toUtf8();
    const qsizetype size = bytes.size();
    QByteArray out;
    out.reserve(size + size / 8 + 16);
    int lineLength = 0;
    const auto write = [&](const char *token, int length) {
        if (lineLength + length > maxLineLength) {
            out.append("=\n");
            lineLength = 0;
        }
        out.append(token, length);
        lineLength += length;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            out.append('\n');
            lineLength = 0;
        } else if (byte == '\r') {
            continue;
        } else if (byte == ' ' || byte == '\t') {
            // Carriage returns are dropped, so the byte that decides is the next other one:
            // a blank left before a line end would be stripped by a decoder.
            qsizetype next = i + 1;
            while (next < size && bytes[next] == '\r')
                ++next;
            if (next < size && bytes[next] != '\n') {
                const char literal = char(byte);
                write(&literal, 1);
            } else {
                write(byte == ' ' ? "=20" : "=09", 3);
            }
        } else if (byte >= 33 && byte <= 126 && byte != '=') {
            const char literal = char(byte);
            write(&literal, 1);
        } else {
            const char escaped[3] = {'=', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
            write(escaped, 3);
        }
    }
    return QString::fromLatin1(out);
}

} // namespace richtext
