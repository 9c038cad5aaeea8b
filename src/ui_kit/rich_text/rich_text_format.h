#pragma once

// How a run's style lives in a QTextDocument and how it looks there. The style is kept exactly in
// user properties of the character format (an absent colour, family or size stays absent, 10.5 pt
// stays 10.5), and the look is derived from it: the editor and the read view draw through the
// same function, so what is edited is what is shown.

#include "platform/text/format_run.h"

#include <QColor>
#include <QList>
#include <QTextCharFormat>

class QTextDocument;

namespace RichTextLook {
// The look of text without a style of its own.
inline const QColor baseColor = QColor::fromRgba(0xFF222222);
inline constexpr int basePixelSize = 14;
} // namespace RichTextLook

// The character format that holds `style` and draws it: weight 700, italic, underline, the colour
// with its alpha, the family, the size in points times 4/3 as pixels (12 pt draws at 16 px on
// any screen).
QTextCharFormat richTextCharFormat(const RunStyle &style);
// The style a character format holds; a format without one is the default style.
RunStyle richTextRunStyle(const QTextCharFormat &format);

// Replaces the document's content by the runs ("\n" starts a block, a CR is dropped with it), every
// block aligned by `align`, and clears the undo history.
void fillRichTextDocument(QTextDocument &document, const QList<FormatRun> &runs, RunAlign align);
// The document's content as runs: block ends and line separators are "\n", a no-break space stays
// one; equal neighbours join, empty runs drop.
QList<FormatRun> richTextDocumentRuns(const QTextDocument &document);
// The document's characters, block ends as "\n"; positions match the document's.
QString richTextDocumentText(const QTextDocument &document);

Qt::Alignment richTextAlignment(RunAlign align);
