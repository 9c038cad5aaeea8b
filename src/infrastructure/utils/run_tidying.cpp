#include "infrastructure/utils/run_tidying.h"

namespace richtext {

namespace {

// Collects characters into runs, joining each to the last run when the styles are equal.
class RunBuilder {
public:
    void append(QStringView text, const RunStyle &style) {
        if (text.isEmpty())
            return;
        // Comparing the style once per source run, not once per character, keeps long runs cheap.
        if (m_runs.isEmpty() || (m_lastSource != &style && m_runs.last().style != style))
            m_runs.append(FormatRun{QString(), style});
        m_lastSource = &style;
        m_runs.last().text.append(text);
    }

    QChar lastCharacter() const { return m_runs.isEmpty() ? QChar() : m_runs.last().text.back(); }
    bool isEmpty() const { return m_runs.isEmpty(); }

    void removeLastCharacter() {
        m_runs.last().text.chop(1);
        if (m_runs.last().text.isEmpty()) {
            m_runs.removeLast();
            m_lastSource = nullptr;
        }
    }

    QList<FormatRun> takeTrimmed() {
        const auto isEdge = [](QChar c) { return c == u' ' || c == u'\n'; };
        while (!m_runs.isEmpty()) {
            QString &text = m_runs.first().text;
            qsizetype begin = 0;
            while (begin < text.size() && isEdge(text[begin]))
                ++begin;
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
        return std::move(m_runs);
    }

private:
    QList<FormatRun> m_runs;
    const RunStyle *m_lastSource = nullptr;
};

} // namespace

QList<FormatRun> tidyRuns(const QList<FormatRun> &runs) {
    RunBuilder builder;
    for (const FormatRun &run : runs) {
        const QStringView text(run.text);
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c != u' ' && c != u'\n')
                continue;
            builder.append(text.sliced(from, i - from), run.style);
            from = i + 1;
            const QChar last = builder.lastCharacter();
            if (c == u' ') {
                if (builder.isEmpty() || (last != u' ' && last != u'\n'))
                    builder.append(u" ", run.style);
            } else {
                if (last == u' ')
                    builder.removeLastCharacter();
                builder.append(u"\n", run.style);
            }
        }
        builder.append(text.sliced(from), run.style);
    }
    return builder.takeTrimmed();
}

} // namespace richtext
