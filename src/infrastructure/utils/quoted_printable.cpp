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

// Writes the UTF-8 of the characters at `out`, which has room for three bytes per character; a
// lone surrogate becomes U+FFFD, as QString::toUtf8 would do. Returns the end of what it wrote.
char *writeUtf8(char *out, QStringView text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            *out++ = char(u);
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
            *out++ = char(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            *out++ = char(0xE0 | (code >> 12));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (code & 0x3F));
    }
    return out;
}

// Decodes the escapes of `text`. With `skipSoftBreaks`, every "=\n" of the text counts as removed
// before the escapes are read, as if the text had been joined first, so "=4=\n1" is "A".
QString decodeEscapes(QStringView text, bool skipSoftBreaks) {
    const qsizetype size = text.size();
    const auto nextCharacter = [&](qsizetype i) {
        while (skipSoftBreaks && i + 1 < size && text[i] == u'=' && text[i + 1] == u'\n')
            i += 2;
        return i;
    };
    QByteArray bytes(size * 3, Qt::Uninitialized);
    char *const begin = bytes.data();
    char *out = begin;
    qsizetype from = 0;
    for (qsizetype equals = text.indexOf(u'='); equals >= 0; equals = text.indexOf(u'=', from)) {
        out = writeUtf8(out, text.sliced(from, equals - from));
        if (skipSoftBreaks && equals + 1 < size && text[equals + 1] == u'\n') {
            from = equals + 2;
            continue;
        }
        const qsizetype first = nextCharacter(equals + 1);
        const qsizetype second = first < size ? nextCharacter(first + 1) : size;
        const int high = second < size ? hexValue(text[first]) : -1;
        const int low = high >= 0 ? hexValue(text[second]) : -1;
        if (low >= 0) {
            *out++ = char(high * 16 + low);
            from = second + 1;
        } else {
            *out++ = '=';
            from = equals + 1;
        }
    }
    out = writeUtf8(out, text.sliced(from));
    return QString::fromUtf8(begin, out - begin);
}

} // namespace

QString decodeQuotedPrintable(QStringView text) {
    // Soft breaks are "=\n", then "=\r\n" of what remains. Only a carriage return lets the first
    // removal form new matches for the second, so the text is joined explicitly just then.
    if (text.contains(u'\r'))
        return decodeEscapes(replaceAll(replaceAll(text.toString(), u"=\n"), u"=\r\n"), false);
    return decodeEscapes(text, true);
}

QString encodeQuotedPrintable(QStringView text) {
    QString out;
    appendQuotedPrintable(out, text);
    return out;
}

void appendQuotedPrintable(QString &out, QStringView text) {
    constexpr qsizetype maxLineLength = 75;
    // Enough room for anything one character can become: four bytes of three characters each,
    // each after a soft line break.
    constexpr qsizetype roomPerCharacter = 4 * 5;
    static constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
    const qsizetype size = text.size();

    qsizetype used = out.size();
    out.resize(used + size + size / 8 + roomPerCharacter + maxLineLength);
    char16_t *data = reinterpret_cast<char16_t *>(out.data());
    const auto ensureRoom = [&](qsizetype room) {
        if (out.size() - used < room) {
            out.resize(qMax(out.size() * 2, used + room));
            data = reinterpret_cast<char16_t *>(out.data());
        }
    };
    qsizetype lineLength = 0;
    const auto startToken = [&](qsizetype length) {
        if (lineLength + length > maxLineLength) {
            data[used++] = u'=';
            data[used++] = u'\n';
            lineLength = 0;
        }
        lineLength += length;
    };
    const auto isLiteral = [](char32_t u) { return u >= 33 && u <= 126 && u != u'='; };
    const auto writeByte = [&](unsigned char byte) {
        if (isLiteral(byte)) {
            startToken(1);
            data[used++] = char16_t(byte);
        } else {
            startToken(3);
            data[used++] = u'=';
            data[used++] = hexDigits[byte >> 4];
            data[used++] = hexDigits[byte & 0xF];
        }
    };

    for (qsizetype i = 0; i < size; ++i) {
        ensureRoom(roomPerCharacter + maxLineLength);
        const char16_t u = text[i].unicode();
        if (isLiteral(u)) {
            // A stretch of printable characters is copied as far as the line has room.
            startToken(1);
            data[used++] = u;
            while (i + 1 < size && lineLength < maxLineLength && isLiteral(text[i + 1].unicode())) {
                data[used++] = text[++i].unicode();
                ++lineLength;
            }
        } else if (u == u'\n') {
            data[used++] = u'\n';
            lineLength = 0;
        } else if (u == u'\r') {
            continue;
        } else if (u == u' ' || u == u'\t') {
            // Carriage returns are dropped, so the character that decides is the next other one:
            // a blank left before a line end would be stripped by a decoder.
            qsizetype next = i + 1;
            while (next < size && text[next] == u'\r')
                ++next;
            if (next < size && text[next] != u'\n') {
                startToken(1);
                data[used++] = u;
            } else {
                writeByte(static_cast<unsigned char>(u));
            }
        } else if (u < 0x80) {
            writeByte(static_cast<unsigned char>(u));
        } else {
            const bool pair = QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode());
            char buffer[4];
            const char *const bytesEnd = writeUtf8(buffer, text.sliced(i, pair ? 2 : 1));
            if (pair)
                ++i;
            for (const char *byte = buffer; byte != bytesEnd; ++byte)
                writeByte(static_cast<unsigned char>(*byte));
        }
    }
    out.truncate(used);
}

} // namespace richtext
