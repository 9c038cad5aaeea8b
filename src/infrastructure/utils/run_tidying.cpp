/*
 * Collapses blanks and line feeds across a stream of styled text and merges neighbours of equal
 * style. add splits each text at blanks and line feeds and appends the stretches between them. For
 * each separator it decides from the last character already written, which may lie in an earlier
 * run. finish strips blanks and line feeds from both ends and hands the runs over, leaving the
 * tidier empty. tidyRuns passes a whole list through one tidier.
 */
#include "infrastructure/utils/run_tidying.h"

#include <utility>

namespace richtext {

void RunTidier::add(QStringView text, const RunStyle &style) {
    // The cached pointer refers to the previous call's style argument, so it must not be compared
    // against this call's style.
    m_lastStyle = nullptr;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u' ' && c != u'\n')
            continue;
        append(text.sliced(from, i - from), style);
        from = i + 1;
        const QChar last = lastCharacter();
        if (c == u' ') {
            // Only a blank at the very start is written after another separator, and finish
            // removes it.
            if (m_runs.isEmpty() || (last != u' ' && last != u'\n'))
                append(u" ", style);
        } else {
            // A blank before a line feed is taken back, so "a \n" becomes "a\n". Line feeds
            // themselves are never merged, so "\n\n" survives.
            if (last == u' ')
                removeLastCharacter();
            append(u"\n", style);
        }
    }
    append(text.sliced(from), style);
}

void RunTidier::append(QStringView text, const RunStyle &style) {
    if (text.isEmpty())
        return;
    // Pointer equality with the style extended just before skips the field-by-field comparison.
    if (m_runs.isEmpty() || (m_lastStyle != &style && m_runs.last().style != style))
        m_runs.append(FormatRun{QString(), style});
    m_lastStyle = &style;
    m_runs.last().text.append(text);
}

QChar RunTidier::lastCharacter() const {
    // back() needs a non-empty text, which holds because append never adds an empty run and
    // removeLastCharacter drops any run it empties.
    return m_runs.isEmpty() ? QChar() : m_runs.constLast().text.back();
}

void RunTidier::removeLastCharacter() {
    m_runs.last().text.chop(1);
    if (m_runs.last().text.isEmpty()) {
        m_runs.removeLast();
        // The new last run may have a different style, so the next append must compare styles
        // again.
        m_lastStyle = nullptr;
    }
}

QList<FormatRun> RunTidier::finish() {
    const auto isEdge = [](QChar c) { return c == u' ' || c == u'\n'; };
    while (!m_runs.isEmpty()) {
        QString &text = m_runs.first().text;
        qsizetype begin = 0;
        while (begin < text.size() && isEdge(text[begin]))
            ++begin;
        // A run made only of blanks and line feeds is removed entirely, and the run after it is
        // examined next.
        if (begin < text.size()) {
            text.remove(0, begin);
            break;
        }
        m_runs.removeFirst();
    }
    while (!m_runs.isEmpty()) {
        QString &text = m_runs.last().text;
        qsizetype end = text.size();
        while (end > 0 && isEdge(text[end - 1]))
            --end;
        if (end > 0) {
            text.truncate(end);
            break;
        }
        m_runs.removeLast();
    }
    // Leaves the member list empty, so the tidier can be used again.
    return std::exchange(m_runs, {});
}

QList<FormatRun> tidyRuns(const QList<FormatRun> &runs) {
    RunTidier tidier;
    for (const FormatRun &run : runs)
        tidier.add(run.text, run.style);
    return tidier.finish();
}

} // namespace richtext
