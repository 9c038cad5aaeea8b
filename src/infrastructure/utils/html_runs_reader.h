#pragma once

// Reads mail HTML into formatted runs. The markup is read with a handful of patterns and a stack
// of open formatting tags, not with an HTML parser: b/strong, i/em, u, font and span set the
// style, br and closing p and div break lines, and everything else is ignored.

#include "platform/text/format_run.h"

#include <QList>
#include <QString>

namespace richtext {

QList<FormatRun> htmlToRuns(const QString &html);

} // namespace richtext
