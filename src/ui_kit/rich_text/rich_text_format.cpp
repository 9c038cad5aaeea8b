/*
 * Maps a run's style onto a QTextDocument and back. richTextCharFormat stores each style field in
 * a user property and derives the drawn look from it; richTextRunStyle reads only those
 * properties, so a round trip returns the style unchanged. fillRichTextDocument writes runs into a
 * document, splitting them into blocks at line ends, and richTextDocumentRuns and
 * richTextDocumentText read a document back, with block ends turned into "\n".
 */
#include "ui_kit/rich_text/rich_text_format.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Property ids start above QTextFormat::UserProperty so they never collide with Qt's own format
// properties.
enum RichTextProperty {
    richTextBold = QTextFormat::UserProperty + 1,
    richTextItalic,
    richTextUnderline,
    richTextColor,
    richTextFamily,
    richTextPointSize,
};

// Skips empty text and joins text to the last run when the styles are equal, so reading a document
// gives the fewest runs.
void appendRichTextRun(QList<FormatRun> &runs, const QString &text, const RunStyle &style) {
    if (text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().style == style)
        runs.last().text += text;
    else
        runs.append(FormatRun{text, style});
}

} // namespace

QTextCharFormat richTextCharFormat(const RunStyle &style) {
    QTextCharFormat format;
    format.setProperty(richTextBold, style.bold);
    format.setProperty(richTextItalic, style.italic);
    format.setProperty(richTextUnderline, style.underline);
    // The flags are stored apart from the weight so a style reads back as bold only if set here,
    // not by a weight picked up elsewhere.
    format.setFontWeight(style.bold ? 700 : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    if (style.color) {
        format.setProperty(richTextColor, uint(*style.color));
        format.setForeground(QColor::fromRgba(*style.color));
    } else {
        // Without a colour only the look is set; no colour property is stored, so richTextRunStyle
        // reads the colour back as absent.
        format.setForeground(RichTextLook::baseColor);
    }
    if (style.fontFamily) {
        format.setProperty(richTextFamily, *style.fontFamily);
        format.setFontFamilies(QStringList{*style.fontFamily});
    }
    if (style.fontSize) {
        format.setProperty(richTextPointSize, *style.fontSize);
        // Points to pixels at 96 dpi: 10.5 pt gives 14 px and 12 pt gives 16 px; qMax keeps tiny
        // sizes at 1 px at least.
        format.setProperty(QTextFormat::FontPixelSize, qMax(1, qRound(*style.fontSize * 4.0 / 3.0)));
    } else {
        format.setProperty(QTextFormat::FontPixelSize, RichTextLook::basePixelSize);
    }
    return format;
}

RunStyle richTextRunStyle(const QTextCharFormat &format) {
    RunStyle style;
    style.bold = format.boolProperty(richTextBold);
    style.italic = format.boolProperty(richTextItalic);
    style.underline = format.boolProperty(richTextUnderline);
    if (format.hasProperty(richTextColor))
        style.color = quint32(format.property(richTextColor).toUInt());
    if (format.hasProperty(richTextFamily))
        style.fontFamily = format.stringProperty(richTextFamily);
    if (format.hasProperty(richTextPointSize))
        style.fontSize = format.doubleProperty(richTextPointSize);
    return style;
}

// Left and any value not listed fall through to Qt::AlignLeft.
Qt::Alignment richTextAlignment(RunAlign align) {
    switch (align) {
    case RunAlign::center:
        return Qt::AlignHCenter;
    case RunAlign::right:
        return Qt::AlignRight;
    case RunAlign::justify:
        return Qt::AlignJustify;
    case RunAlign::left:
        break;
    }
    return Qt::AlignLeft;
}

void fillRichTextDocument(QTextDocument &document, const QList<FormatRun> &runs, RunAlign align) {
    // Loading is not an edit: undo is off while filling, restored after, and the history cleared
    // so undo cannot empty the document.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    QTextBlockFormat block;
    block.setAlignment(richTextAlignment(align));
    // The first block exists after clear(), so its format is set directly; later blocks get the
    // same format through insertBlock.
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(richTextCharFormat(RunStyle()));
    cursor.beginEditBlock();
    for (const FormatRun &run : runs) {
        const QTextCharFormat format = richTextCharFormat(run.style);
        // Each "\n" after the first piece starts a new block in the run's format, so an empty line
        // still carries the run's style.
        const QStringList lines = run.text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                cursor.insertBlock(block, format);
            QString line = lines.at(i);
            // insertText starts a block at a CR as well: a body's CRLF line end is one line end.
            if (line.endsWith(QLatin1Char('\r')) && i + 1 < lines.size())
                line.chop(1);
            if (!line.isEmpty())
                cursor.insertText(line, format);
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    document.clearUndoRedoStacks();
}

QList<FormatRun> richTextDocumentRuns(const QTextDocument &document) {
    QList<FormatRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Each block boundary becomes a "\n" in the style of the following block's char format, so
        // the line end keeps a style.
        if (block != document.begin())
            appendRichTextRun(runs, QStringLiteral("\n"), richTextRunStyle(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QString text = fragment.text();
            // Line separators stay in one block in Qt, but are read back as "\n" like block ends.
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            appendRichTextRun(runs, text, richTextRunStyle(fragment.charFormat()));
        }
    }
    return runs;
}

QString richTextDocumentText(const QTextDocument &document) {
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += QLatin1Char('\n');
        // Each block adds its text plus one "\n" between blocks, one character per separator, so
        // indices here match cursor positions in the document.
        text += block.text();
    }
    return text;
}
