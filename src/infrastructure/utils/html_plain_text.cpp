#include "infrastructure/utils/html_plain_text.h"

#include "infrastructure/utils/ecma_text.h"
#include "infrastructure/utils/html_entities.h"
#include "infrastructure/utils/html_markup.h"

namespace richtext {

namespace {

// "<br\s*/?>" and "</(p|div|tr|li|h[1-6])>", caseless, replaced by a line feed. The two never
// overlap and a line feed completes neither, so one pass does what two would.
QString breakLines(const QString &html) {
    static const QRegularExpression lineBreak = compiledPattern(
        QStringLiteral(R"(<br[%1]*/?>|</(?:p|div|tr|li|h[1-6])>)").arg(QLatin1StringView(ecmaSpaceChars)));
    QString result;
    result.reserve(html.size());
    const QString lowered = asciiLower(html);
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = lineBreak.globalMatch(QStringView(lowered));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result.append(QStringView(html).sliced(copied, match.capturedStart() - copied));
        result.append(u'\n');
        copied = match.capturedEnd();
    }
    result.append(QStringView(html).sliced(copied));
    return result;
}

QString withoutTags(const QString &text) {
    QString result;
    result.reserve(text.size());
    TagScanner tags(text);
    qsizetype copied = 0;
    while (const std::optional<TextSpan> tag = tags.next()) {
        result.append(QStringView(text).sliced(copied, tag->begin - copied));
        copied = tag->end;
    }
    result.append(QStringView(text).sliced(copied));
    return result;
}

// "[ \t]+\n" replaced by "\n", then every run of three or more line feeds by two.
QString tidyLineEnds(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n') {
            while (!result.isEmpty() && (result.back() == u' ' || result.back() == u'\t'))
                result.chop(1);
            if (!result.endsWith(u"\n\n"))
                result.append(c);
            continue;
        }
        result.append(c);
    }
    return result;
}

} // namespace

QString htmlToPlain(const QString &html) {
    return tidyLineEnds(decodeEntities(withoutTags(breakLines(removeHiddenElements(html)))));
}

} // namespace richtext
