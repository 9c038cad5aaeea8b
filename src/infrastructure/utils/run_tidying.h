#pragma once

#include "platform/text/format_run.h"

#include <QList>
#include <QStringView>

namespace richtext {

// Cleans runs as they come, character by character with each character's style: no blank after
// a blank or a line feed, no blank before a line feed, no blanks or line feeds at the start or
// the end, and adjacent runs of equal style joined. No run is left empty.
class RunTidier {
public:
    void add(QStringView text, const RunStyle &style);
    QList<FormatRun> finish();

private:
    void append(QStringView text, const RunStyle &style);
    QChar lastCharacter() const;
    void removeLastCharacter();

    QList<FormatRun> m_runs;
    // The style the last run was extended with during the current add(), so that styles are
    // compared once per added text rather than once per character.
    const RunStyle *m_lastStyle = nullptr;
};

QList<FormatRun> tidyRuns(const QList<FormatRun> &runs);

} // namespace richtext
