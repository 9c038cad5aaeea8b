/*
 * Implements ECMAScript-style whitespace tests, trimming, ASCII-only lower-casing and literal
 * replacement over Qt strings, plus a helper that compiles and optimises regular expressions up
 * front. Callers rely on asciiLower keeping every offset, and on trimmed and trimmedStart
 * returning views into the caller's text, which must therefore outlive them.
 */
#include "infrastructure/utils/ecma_text.h"

namespace richtext {

bool isEcmaSpace(QChar c) {
    const char16_t u = c.unicode();
    // ASCII fast path: space, plus tab through carriage return (\t, \n, \v, \f, \r).
    if (u < 0x80)
        return u == ' ' || (u >= '\t' && u <= '\r');
    return u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029
        || u == 0x202F || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

namespace {

bool isTrimmable(QChar c) {
    return isEcmaSpace(c) || c.unicode() == 0x85;
}

} // namespace

QStringView trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text[begin]))
        ++begin;
    while (end > begin && isTrimmable(text[end - 1]))
        --end;
    // Returns a view into the input; text that is all blanks gives an empty view.
    return text.sliced(begin, end - begin);
}

QStringView trimmedStart(QStringView text) {
    qsizetype begin = 0;
    while (begin < text.size() && isTrimmable(text[begin]))
        ++begin;
    return text.sliced(begin);
}

QString asciiLower(QStringView text) {
    // Same length as the input and filled in order, so index i of the input is index i of the
    // result.
    QString lowered(text.size(), Qt::Uninitialized);
    QChar *out = lowered.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = (u >= 'A' && u <= 'Z') ? QChar(char16_t(u + ('a' - 'A'))) : c;
    }
    return lowered;
}

bool isAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

QRegularExpression compiledPattern(const QString &pattern) {
    QRegularExpression expression(pattern);
    // An invalid pattern asserts only in debug builds; elsewhere the invalid expression is
    // returned, and matching it finds nothing.
    Q_ASSERT_X(expression.isValid(), "compiledPattern", qPrintable(expression.errorString()));
    expression.optimize();
    return expression;
}

namespace {

// Searching for the first character (SIMD in Qt) and comparing the rest is much cheaper than a
// substring search for the short needles used here, most of all on short texts.
qsizetype indexOfNeedle(QStringView text, QStringView needle, qsizetype from) {
    // The needle must not be empty, because front() needs a first character.
    const QChar first = needle.front();
    const QStringView rest = needle.sliced(1);
    // Each hit of the first character is checked for the rest; needle "ab" in "aab" fails at 0 and
    // succeeds at 1.
    for (qsizetype at = text.indexOf(first, from); at >= 0; at = text.indexOf(first, at + 1)) {
        if (text.sliced(at + 1).startsWith(rest))
            return at;
    }
    return -1;
}

} // namespace

QString replaceAll(const QString &text, QStringView needle, QStringView replacement) {
    const QStringView view(text);
    // With no hit the input is returned as it is, without building a new string.
    qsizetype found = indexOfNeedle(view, needle, 0);
    if (found < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (found >= 0) {
        result.append(view.sliced(from, found - from));
        result.append(replacement);
        // The search resumes after the match, so replacements and overlapping hits are not
        // rescanned: "aaa" with needle "aa" replaced by "b" gives "ba".
        from = found + needle.size();
        found = indexOfNeedle(view, needle, from);
    }
    result.append(view.sliced(from));
    return result;
}

} // namespace richtext
