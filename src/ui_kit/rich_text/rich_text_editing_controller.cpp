/*
 * Owns a QTextDocument and edits it for a view that reports its selection through setSelection.
 * The selection is kept as plain positions, and cursors are built from it clamped to the document.
 * Style changes go to each piece of the selection, or, with only a caret, to m_pending, the style
 * used for inserted text and list markers. Queries such as isBold and currentFontSize read the
 * selected pieces or m_pending the same way. toggleList and insertPlainText move the caret
 * themselves and emit selectionMoved before changed.
 */
#include "ui_kit/rich_text/rich_text_editing_controller.h"

#include "ui_kit/rich_text/rich_text_format.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QRegularExpression &richTextNumberMarker() {
    // A line start of digits, a dot and whitespace, e.g. "12. ".
    static const QRegularExpression pattern(QStringLiteral("^\\d+\\.\\s+"));
    return pattern;
}

const QRegularExpression &richTextBulletMarker() {
    // A line start of a bullet and whitespace, e.g. "• ".
    static const QRegularExpression pattern(QStringLiteral("^•\\s+"));
    return pattern;
}

const QRegularExpression &richTextMarker(RichTextEditingController::ListKind kind) {
    return kind == RichTextEditingController::ListKind::numbered ? richTextNumberMarker() : richTextBulletMarker();
}

// The length of one leading bullet marker and then of one leading number marker.
int richTextMarkerLength(const QString &line) {
    // Examples: "• 3. x" gives 2 + 3 = 5, "3. x" gives 3, "x" gives 0. Because both kinds count,
    // toggleList strips a bullet when numbering and a number when bulleting.
    int length = 0;
    const QRegularExpressionMatch bullet = richTextBulletMarker().match(line);
    if (bullet.hasMatch())
        length = int(bullet.capturedLength());
    const QRegularExpressionMatch number = richTextNumberMarker().match(line.mid(length));
    if (number.hasMatch())
        length += int(number.capturedLength());
    return length;
}

} // namespace

RichTextEditingController::RichTextEditingController(QObject *parent)
    : QObject(parent), m_document(new QTextDocument(this)) {
    m_document->setUndoRedoEnabled(true);
    // Starts as an empty document in the initial alignment.
    fillRichTextDocument(*m_document, {}, m_align);
}

void RichTextEditingController::fromRuns(const QList<FormatRun> &runs) {
    // Loading runs resets the pending style, the alignment (to left) and the selection, but emits
    // only changed, not selectionMoved.
    m_pending = RunStyle();
    m_align = RunAlign::left;
    m_selection = {};
    fillRichTextDocument(*m_document, runs, m_align);
    emit changed();
}

QList<FormatRun> RichTextEditingController::runs() const { return richTextDocumentRuns(*m_document); }

QString RichTextEditingController::text() const { return richTextDocumentText(*m_document); }

void RichTextEditingController::setAlign(RunAlign align) {
    // The alignment is merged into every block of the document, not only the selected ones.
    m_align = align;
    QTextBlockFormat format;
    format.setAlignment(richTextAlignment(align));
    QTextCursor cursor(m_document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    emit changed();
}

RunStyle RichTextEditingController::styleLeftOf(int position) const {
    // Nothing lies left of position 0, so it gets the default style.
    if (position <= 0)
        return RunStyle();
    // characterCount includes the final paragraph separator, so count − 1 is the last caret
    // position.
    const int clamped = qMin(position, m_document->characterCount() - 1);
    // At a block start the character to the left is the line end, whose style the block keeps;
    // QTextCursor would answer with the character to the right.
    const QTextBlock block = m_document->findBlock(clamped);
    if (clamped == block.position())
        return richTextRunStyle(block.charFormat());
    QTextCursor cursor(m_document);
    cursor.setPosition(clamped);
    return richTextRunStyle(cursor.charFormat());
}

void RichTextEditingController::setSelection(Selection selection) {
    m_selection = selection;
    // A caret takes the style to its left as pending, so typing continues it. A range leaves the
    // pending style as it was.
    if (selection.isCollapsed())
        m_pending = styleLeftOf(selection.position);
    emit changed();
}

QTextCursor RichTextEditingController::selectionCursor() const {
    // Example: a one-block document holding "hello" has characterCount 6. Anchor and position
    // above 5 become 5, and negative ones become 0.
    const int last = m_document->characterCount() - 1;
    QTextCursor cursor(m_document);
    cursor.setPosition(qBound(0, m_selection.anchor, last));
    cursor.setPosition(qBound(0, m_selection.position, last), QTextCursor::KeepAnchor);
    return cursor;
}

// Collects the style of each fragment overlapping the selection, plus, for each block starting
// inside it, the block's char format for the line break before it. Without a selection the list is
// empty.
QList<RunStyle> RichTextEditingController::selectedStyles() const {
    QList<RunStyle> styles;
    const QTextCursor selected = selectionCursor();
    if (!selected.hasSelection())
        return styles;
    const int start = selected.selectionStart();
    const int end = selected.selectionEnd();
    for (QTextBlock block = m_document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        if (block.position() > start)
            styles.append(richTextRunStyle(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Half-open overlap test: fragment [p, p+len) against the selection [start, end).
            if (fragment.position() < end && fragment.position() + fragment.length() > start)
                styles.append(richTextRunStyle(fragment.charFormat()));
        }
    }
    return styles;
}

void RichTextEditingController::applyStyle(const std::function<RunStyle(const RunStyle &)> &transform) {
    const QTextCursor selected = selectionCursor();
    if (!selected.hasSelection()) {
        // With only a caret, the document is untouched and just the pending style changes.
        m_pending = transform(m_pending);
        emit changed();
        return;
    }
    const int start = selected.selectionStart();
    const int end = selected.selectionEnd();
    // Collect the pieces first: formatting them changes the fragments being walked.
    struct Piece {
        int from;
        int to;
        RunStyle style;
    };
    QList<Piece> pieces;
    for (QTextBlock block = m_document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        if (block.position() > start)
            pieces.append({block.position() - 1, block.position(), richTextRunStyle(block.charFormat())});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments are clipped to the selection: fragment 3..10 with selection 5..8 gives
            // piece 5..8.
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from < to)
                pieces.append({from, to, richTextRunStyle(fragment.charFormat())});
        }
    }
    QTextCursor cursor(m_document);
    // One edit block, so undo reverts the whole style change in one step.
    cursor.beginEditBlock();
    for (const Piece &piece : pieces) {
        cursor.setPosition(piece.from);
        cursor.setPosition(piece.to, QTextCursor::KeepAnchor);
        // setCharFormat replaces each piece's format with the transformed style, so every piece
        // keeps its other attributes through transform(piece.style).
        cursor.setCharFormat(richTextCharFormat(transform(piece.style)));
    }
    cursor.endEditBlock();
    emit changed();
}

bool RichTextEditingController::isBold() const {
    const QList<RunStyle> styles = selectedStyles();
    // With a selection, the answer is true only if every collected style is bold, and the pending
    // style is ignored. With only a caret, the pending style answers.
    if (selectionCursor().hasSelection())
        return !styles.isEmpty() && std::all_of(styles.begin(), styles.end(), [](const RunStyle &s) { return s.bold; });
    return m_pending.bold;
}

bool RichTextEditingController::isItalic() const {
    const QList<RunStyle> styles = selectedStyles();
    if (selectionCursor().hasSelection())
        return !styles.isEmpty() && std::all_of(styles.begin(), styles.end(), [](const RunStyle &s) { return s.italic; });
    return m_pending.italic;
}

bool RichTextEditingController::isUnderline() const {
    const QList<RunStyle> styles = selectedStyles();
    if (selectionCursor().hasSelection())
        return !styles.isEmpty() &&
               std::all_of(styles.begin(), styles.end(), [](const RunStyle &s) { return s.underline; });
    return m_pending.underline;
}

namespace {

template<typename T, typename Field>
std::optional<T> richTextUniform(const QList<RunStyle> &styles, bool selected, const RunStyle &pending, Field field) {
    if (!selected)
        return pending.*field;
    if (styles.isEmpty())
        return std::nullopt;
    const std::optional<T> first = styles.first().*field;
    for (const RunStyle &style : styles) {
        if (style.*field != first)
            return std::nullopt;
    }
    return first;
}

} // namespace

std::optional<double> RichTextEditingController::currentFontSize() const {
    return richTextUniform<double>(selectedStyles(), selectionCursor().hasSelection(), m_pending, &RunStyle::fontSize);
}

std::optional<QString> RichTextEditingController::currentFontFamily() const {
    return richTextUniform<QString>(selectedStyles(), selectionCursor().hasSelection(), m_pending,
                                    &RunStyle::fontFamily);
}

std::optional<quint32> RichTextEditingController::currentColor() const {
    return richTextUniform<quint32>(selectedStyles(), selectionCursor().hasSelection(), m_pending, &RunStyle::color);
}

void RichTextEditingController::toggleBold() {
    // If the whole selection is bold, bold is removed everywhere; otherwise it is set everywhere.
    // A half-bold selection therefore becomes all bold.
    const bool bold = !isBold();
    applyStyle([bold](const RunStyle &s) { return s.copyWith({.bold = bold}); });
}

void RichTextEditingController::toggleItalic() {
    const bool italic = !isItalic();
    applyStyle([italic](const RunStyle &s) { return s.copyWith({.italic = italic}); });
}

void RichTextEditingController::toggleUnderline() {
    const bool underline = !isUnderline();
    applyStyle([underline](const RunStyle &s) { return s.copyWith({.underline = underline}); });
}

void RichTextEditingController::setFontSize(std::optional<double> points) {
    // nullopt sets clearFontSize, so each piece drops its explicit size; a number sets that size.
    applyStyle([points](const RunStyle &s) { return s.copyWith({.fontSize = points, .clearFontSize = !points}); });
}

void RichTextEditingController::setFontFamily(std::optional<QString> family) {
    applyStyle(
        [family](const RunStyle &s) { return s.copyWith({.fontFamily = family, .clearFontFamily = !family}); });
}

void RichTextEditingController::setColor(std::optional<quint32> argb) {
    applyStyle([argb](const RunStyle &s) { return s.copyWith({.color = argb, .clearColor = !argb}); });
}

bool RichTextEditingController::isList(ListKind kind) const {
    const QString all = text();
    // An empty document is never a list.
    if (all.isEmpty())
        return false;
    const int start = qBound(0, m_selection.start(), int(all.size()));
    // Only the line holding the selection start is tested. With "a\n• b" and start 3,
    // lastIndexOf('\n', 2) is 1, so the line is "• b" and it matches the bullet marker.
    const int lineStart = start == 0 ? 0 : int(all.lastIndexOf(QLatin1Char('\n'), start - 1)) + 1;
    int lineEnd = int(all.indexOf(QLatin1Char('\n'), lineStart));
    if (lineEnd < 0)
        lineEnd = int(all.size());
    return richTextMarker(kind).match(all.mid(lineStart, lineEnd - lineStart)).hasMatch();
}

void RichTextEditingController::toggleList(ListKind kind) {
    const QString all = text();
    const int size = int(all.size());
    const int start = qBound(0, m_selection.start(), size);
    const int end = qBound(0, m_selection.end(), size);
    // Widens the selection to whole lines, from the start of its first line to the end of its
    // last.
    const int rangeStart = start == 0 ? 0 : int(all.lastIndexOf(QLatin1Char('\n'), start - 1)) + 1;
    int rangeEnd = int(all.indexOf(QLatin1Char('\n'), end));
    if (rangeEnd < 0)
        rangeEnd = size;
    const QStringList lines = all.mid(rangeStart, rangeEnd - rangeStart).split(QLatin1Char('\n'));
    // Stays true only if every non-blank line already has this kind's marker. Toggling then
    // removes the markers; otherwise every non-blank line gets a fresh one, numbered from 1 in
    // order.
    bool marked = true;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty() && !richTextMarker(kind).match(line).hasMatch())
            marked = false;
    }
    // Each line's edit: how many leading characters go and what comes in their place.
    struct LineEdit {
        int position;
        int removed;
        QString inserted;
    };
    QList<LineEdit> edits;
    int position = rangeStart;
    int number = 0;
    int newEnd = rangeEnd;
    for (const QString &line : lines) {
        // Any existing marker of either kind is removed first, so "• a" made numbered becomes "1.
        // a" and not "1. • a". A blank line keeps its text and gets no marker.
        LineEdit edit{position, richTextMarkerLength(line), QString()};
        if (!marked && !line.trimmed().isEmpty())
            edit.inserted = kind == ListKind::numbered ? QStringLiteral("%1. ").arg(++number) : QStringLiteral("• ");
        // Follows where the range end moves. Lines "a" and "b" becoming numbered gain 3 characters
        // each, so newEnd grows by 6.
        newEnd += int(edit.inserted.size()) - edit.removed;
        edits.append(edit);
        // + 1 for the '\n' between lines.
        position += int(line.size()) + 1;
    }
    // Inserted markers take the pending style.
    const QTextCharFormat format = richTextCharFormat(m_pending);
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();
    // From the last line up, so the positions of the lines above stay as computed.
    for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->removed, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (!it->inserted.isEmpty())
            cursor.insertText(it->inserted, format);
    }
    cursor.endEditBlock();
    // The caret lands at the end of the edited lines.
    m_selection = {newEnd, newEnd};
    emit selectionMoved();
    emit changed();
}

void RichTextEditingController::insertPlainText(const QString &text) {
    // The typed text replaces the selection and takes the pending style.
    QTextCursor cursor = selectionCursor();
    const QTextCharFormat format = richTextCharFormat(m_pending);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QString plain = text;
    // CRLF becomes LF before splitting, so "a\r\nb" gives the lines "a" and "b".
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = plain.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(cursor.blockFormat(), format);
        if (!lines.at(i).isEmpty())
            cursor.insertText(lines.at(i), format);
    }
    cursor.endEditBlock();
    // The caret goes right after the inserted text.
    m_selection = {cursor.position(), cursor.position()};
    emit selectionMoved();
    emit changed();
}
