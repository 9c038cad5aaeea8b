#pragma once

#include <QTextEdit>

class RichTextEditingController;

// The text area of the rich text editor. Pasted and dropped content arrives as plain text in the
// pending style (never as HTML or an image); Tab moves the focus on.
class RichTextInput : public QTextEdit {
    Q_OBJECT
public:
    RichTextInput(RichTextEditingController *controller, QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    RichTextEditingController *m_controller;
};
