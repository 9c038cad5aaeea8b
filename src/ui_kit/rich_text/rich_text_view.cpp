/*
 * A read-only, scroll-free QTextEdit that shows runs through the same format functions as the
 * editor and sizes its height to its laid-out content.
 */
#include "ui_kit/rich_text/rich_text_view.h"

#include "ui_kit/rich_text/rich_text_format.h"

#include <QResizeEvent>
#include <QTextDocument>

#include <cmath>

RichTextView::RichTextView(const QList<FormatRun> &runs, RunAlign align, QWidget *parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("richTextView"));
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // The document margin is zeroed after filling so the text starts at the view's edge and the
    // height counts content only.
    fillRichTextDocument(*document(), runs, align);
    document()->setDocumentMargin(0);
}

// Lays the document out at the given width, at least 1 px, and reports its height rounded up plus
// a 2 px allowance.
int RichTextView::heightForWidth(int width) const {
    // Laying the document out again is what the width costs; the view's own width is laid out.
    if (document()->textWidth() != qreal(width))
        document()->setTextWidth(qMax(1, width));
    return int(std::ceil(document()->size().height())) + 2;
}

QSize RichTextView::sizeHint() const { return {QTextEdit::sizeHint().width(), heightForWidth(viewport()->width())}; }

QSize RichTextView::minimumSizeHint() const { return {0, sizeHint().height()}; }

void RichTextView::resizeEvent(QResizeEvent *event) {
    QTextEdit::resizeEvent(event);
    // The height follows the width: after a resize the view fixes its height to fit the text, and
    // only when that height changed, so a resize does not set it again.
    const int wanted = heightForWidth(viewport()->width());
    if (wanted != height())
        setFixedHeight(wanted);
}
