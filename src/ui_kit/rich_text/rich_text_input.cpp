/*
 * A QTextEdit editing the controller's document directly; pastes and drops are reduced to plain
 * text and handed to the controller, which styles them with the pending style.
 */
#include "ui_kit/rich_text/rich_text_input.h"

#include "ui_kit/rich_text/rich_text_editing_controller.h"

#include <QMimeData>

RichTextInput::RichTextInput(RichTextEditingController *controller, QWidget *parent)
    : QTextEdit(parent), m_controller(controller) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    // The box around the editor is its background.
    viewport()->setAutoFillBackground(false);
    // The input shows and edits the controller's document, so its undo and the stored styles stay
    // in one document.
    setDocument(controller->document());
}

// Only content with text is accepted, so images and other data are refused before a drop.
bool RichTextInput::canInsertFromMimeData(const QMimeData *source) const { return source->hasText(); }

void RichTextInput::insertFromMimeData(const QMimeData *source) {
    if (!source->hasText())
        return;
    m_controller->insertPlainText(source->text());
    ensureCursorVisible();
}
