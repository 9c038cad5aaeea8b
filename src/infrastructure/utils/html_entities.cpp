/*
 * Decodes HTML character references in a fixed order: literal replacement of a few common
 * references, then named references looked up by namedReference, then decimal and hexadecimal
 * numeric references, and "&amp;" at the very end. Each decoding helper copies the text between
 * accepted references into a new string, and returns its input unchanged when no candidate start
 * occurs at all. appendCodePoint is the shared writer that emits one or two UTF-16 units per code
 * point and substitutes U+FFFD for values that are no Unicode scalar value.
 */
#include "infrastructure/utils/html_entities.h"

#include "infrastructure/utils/ecma_text.h"
#include "infrastructure/utils/html_named_references.h"

namespace richtext {

namespace {

// Returns -1 for any character that is not a digit of the base, which ends the digit loop of the
// caller; letters count only in base 16, so 'F' gives 15 there and -1 in base 10.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (base == 16 && u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (base == 16 && u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

void appendCodePoint(QString &out, char32_t code, bool valid) {
    // A value flagged invalid by the digit loop, one above U+10FFFF or a lone surrogate code all
    // come out as U+FFFD.
    if (!valid || code > 0x10FFFF || QChar::isSurrogate(code))
        code = 0xFFFD;
    // Code points above U+FFFF take a surrogate pair, so U+1F600 is appended as two QChars.
    if (QChar::requiresSurrogates(code)) {
        out.append(QChar(QChar::highSurrogate(code)));
        out.append(QChar(QChar::lowSurrogate(code)));
    } else {
        out.append(QChar(char16_t(code)));
    }
}

// Replaces every `prefix` digits ";" (decimal or hexadecimal) by its character.
QString decodeNumericReferences(const QString &text, QStringView prefix, int base) {
    qsizetype found = text.indexOf(prefix);
    if (found < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (; found >= 0; found = text.indexOf(prefix, found + 1)) {
        qsizetype end = found + prefix.size();
        char32_t code = 0;
        bool valid = true;
        // Once the value passes 0x10FFFF, valid turns false and accumulation stops, so the
        // char32_t cannot wrap, but the remaining digits are still consumed to reach the ";";
        // "&#1114112;" thus becomes U+FFFD.
        for (int digit; end < text.size() && (digit = digitValue(text[end], base)) >= 0; ++end) {
            if (valid)
                code = code * base + char32_t(digit);
            valid = valid && code <= 0x10FFFF;
        }
        // No digits, the end of the text, or a missing ";" leaves the candidate as written, and
        // the search resumes one character after its start.
        if (end == found + prefix.size() || end >= text.size() || text[end] != u';')
            continue;
        result.append(QStringView(text).sliced(copied, found - copied));
        appendCodePoint(result, code, valid);
        copied = end + 1;
        // The next search starts after the ";", so the digits just decoded are not scanned again.
        found = end;
    }
    result.append(QStringView(text).sliced(copied));
    return result;
}

bool isReferenceNameChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

// Replaces every "&" name ";" of a known name by its character; "&amp;" stays for the last step.
QString decodeNamedReferences(const QString &text) {
    qsizetype found = text.indexOf(u'&');
    if (found < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (; found >= 0; found = text.indexOf(u'&', found + 1)) {
        qsizetype end = found + 1;
        // Name characters are ASCII letters and digits only, so "&a-b;" is no candidate and "&;"
        // is skipped by the emptiness test below.
        while (end < text.size() && isReferenceNameChar(text[end]))
            ++end;
        if (end == found + 1 || end >= text.size() || text[end] != u';')
            continue;
        const std::optional<char32_t> code = namedReference(QStringView(text).sliced(found + 1, end - found - 1));
        if (!code)
            continue;
        result.append(QStringView(text).sliced(copied, found - copied));
        appendCodePoint(result, *code, true);
        copied = end + 1;
        found = end;
    }
    result.append(QStringView(text).sliced(copied));
    return result;
}

} // namespace

QString decodeEntities(const QString &text) {
    // Text without "&" holds no reference and is returned as it came.
    if (!text.contains(u'&'))
        return text;
    QString decoded = replaceAll(text, u"&nbsp;", u" ");
    decoded = replaceAll(decoded, u"&lt;", u"<");
    decoded = replaceAll(decoded, u"&gt;", u">");
    decoded = replaceAll(decoded, u"&quot;", u"\"");
    decoded = replaceAll(decoded, u"&#39;", u"'");
    decoded = replaceAll(decoded, u"&apos;", u"'");
    decoded = decodeNamedReferences(decoded);
    // Decimal runs first: a hexadecimal "&#x41;" fails that pass because "x" is no decimal digit,
    // and is then decoded by the pass with the "&#x" prefix.
    decoded = decodeNumericReferences(decoded, u"&#", 10);
    decoded = decodeNumericReferences(decoded, u"&#x", 16);
    return replaceAll(decoded, u"&amp;", u"&");
}

} // namespace richtext
