#include "platform/text/format_run.h"

RunStyle RunStyle::copyWith(const RunStyleChanges &changes) const {
    RunStyle copy = *this;
    if (changes.bold)
        copy.bold = *changes.bold;
    if (changes.italic)
        copy.italic = *changes.italic;
    if (changes.underline)
        copy.underline = *changes.underline;
    if (changes.clearColor)
        copy.color.reset();
    else if (changes.color)
        copy.color = changes.color;
    if (changes.clearFontFamily)
        copy.fontFamily.reset();
    else if (changes.fontFamily)
        copy.fontFamily = changes.fontFamily;
    if (changes.clearFontSize)
        copy.fontSize.reset();
    else if (changes.fontSize)
        copy.fontSize = changes.fontSize;
    return copy;
}

size_t qHash(const RunStyle &style, size_t seed) noexcept {
    // Absent and present fields hash apart, so that an absent colour differs from black.
    return qHashMulti(seed, style.bold, style.italic, style.underline, style.color.has_value(),
                      style.color.value_or(0), style.fontFamily.has_value(),
                      style.fontFamily.value_or(QString()), style.fontSize.has_value(),
                      style.fontSize.value_or(0.0));
}

namespace richtext {

QList<FormatRun> mergeRuns(const QList<FormatRun> &runs) {
    QList<FormatRun> merged;
    merged.reserve(runs.size());
    for (const FormatRun &run : runs) {
        if (!merged.isEmpty() && merged.last().style == run.style)
            merged.last().text += run.text;
        else
            merged.append(run);
    }
    return merged;
}

} // namespace richtext

namespace {

// Dropping empty runs before merging lets runs that an empty one separated join, so that an
// editor's leftover empty run does not make unchanged content look changed.
QList<FormatRun> canonicalRuns(const QList<FormatRun> &runs) {
    QList<FormatRun> nonEmpty;
    nonEmpty.reserve(runs.size());
    for (const FormatRun &run : runs) {
        if (!run.text.isEmpty())
            nonEmpty.append(run);
    }
    return richtext::mergeRuns(nonEmpty);
}

} // namespace

bool runsEqual(const QList<FormatRun> &a, const QList<FormatRun> &b) {
    return canonicalRuns(a) == canonicalRuns(b);
}
