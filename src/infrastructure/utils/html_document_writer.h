#pragma once

// Writes formatted runs as the text and the HTML document of a mail body.

#include "platform/text/format_run.h"

#include <QList>
#include <QString>

namespace richtext {

QString runsToPlain(const QList<FormatRun> &runs);

// Each run as escaped text ("\n" as "<br>" and a line feed) inside a span with its colour,
// family and size, and strong, em and u for its flags.
QString runsToInlineHtml(const QList<FormatRun> &runs);

// A complete HTML 4 document in UTF-8 with a 12pt body and one paragraph with the alignment.
QString runsToHtmlDocument(const QList<FormatRun> &runs, RunAlign align);

} // namespace richtext
