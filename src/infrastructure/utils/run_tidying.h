#pragma once

#include "infrastructure/utils/format_run.h"

#include <QList>

namespace richtext {

// Cleans the runs the HTML reader produced, character by character with each character's style:
// no blank after a blank or a line feed, no blank before a line feed, no blanks or line feeds at
// the start or the end, and adjacent runs of equal style joined. No run is left empty.
QList<FormatRun> tidyRuns(const QList<FormatRun> &runs);

} // namespace richtext
