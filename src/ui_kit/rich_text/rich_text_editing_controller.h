#pragma once

// The model of the rich text editor: a QTextDocument whose characters carry their run style
// (rich_text_format.h), so Qt's undo and the styles never disagree; the pending style that typed
// text takes; one alignment for the whole text. The owner (a page) keeps it alive longer than any
// editor showing it.

#include "platform/text/format_run.h"

#include <QObject>

#include <functional>
#include <optional>

class QTextCursor;
class QTextDocument;

class RichTextEditingController : public QObject {
    Q_OBJECT
public:
    enum class ListKind { numbered, bulleted };
    // A selection as anchor and position; empty when they are equal.
    struct Selection {
        int anchor = 0;
        int position = 0;

        int start() const { return qMin(anchor, position); }
        int end() const { return qMax(anchor, position); }
        bool isCollapsed() const { return anchor == position; }
    };

    explicit RichTextEditingController(QObject *parent = nullptr);

    QTextDocument *document() const { return m_document; }

    // Replaces the content; the pending style becomes the default and the alignment left.
    void fromRuns(const QList<FormatRun> &runs);
    QList<FormatRun> runs() const;
    QString text() const;

    RunAlign align() const { return m_align; }
    void setAlign(RunAlign align);

    Selection selection() const { return m_selection; }
    // Called by the editor when its cursor moves: a collapsed selection makes the pending style
    // the style left of the caret (the default at the start).
    void setSelection(Selection selection);

    RunStyle pendingStyle() const { return m_pending; }

    // With a non-empty selection every character in it is transformed; otherwise the pending style.
    void applyStyle(const std::function<RunStyle(const RunStyle &)> &transform);
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void setFontSize(std::optional<double> points);
    void setFontFamily(std::optional<QString> family);
    void setColor(std::optional<quint32> argb);

    // Over a non-empty selection: every character has it; otherwise the pending style's.
    bool isBold() const;
    bool isItalic() const;
    bool isUnderline() const;
    // Over a non-empty selection: the value all characters share, none when they differ.
    std::optional<double> currentFontSize() const;
    std::optional<QString> currentFontFamily() const;
    std::optional<quint32> currentColor() const;

    // Whether the line of the selection start begins with the kind's marker ("1. ", "• ").
    bool isList(ListKind kind) const;
    // Marks the selected lines (numbered from 1, blank lines skipped), or removes the markers when
    // every non-blank line has this kind's already; the other kind is replaced. The caret goes to
    // the end of the lines.
    void toggleList(ListKind kind);

    // Inserts plain text over the selection in the pending style (paste, drop).
    void insertPlainText(const QString &text);

signals:
    // The styles, the pending style or the alignment changed (the text itself: the document).
    void changed();
    // The controller moved the selection (a list toggle); the editor shows it.
    void selectionMoved();

private:
    QList<RunStyle> selectedStyles() const;
    RunStyle styleLeftOf(int position) const;
    QTextCursor selectionCursor() const;

    QTextDocument *m_document;
    RunStyle m_pending;
    RunAlign m_align = RunAlign::left;
    Selection m_selection;
};
