/*
 * A line edit without a native frame that paints the shared field decoration first and then lets
 * QLineEdit draw the text and cursor on top. Its text margins come from the decoration, so the
 * text stays inside the painted field.
 */
#include "ui_kit/components/app_form_text_field.h"

#include "ui_kit/support/debug_name.h"

#include <QPainter>

AppFormTextField::AppFormTextField(const FieldDecoration &decoration, QWidget *parent) : QLineEdit(parent) {
    setFrame(false);
    setDecoration(decoration);
}

void AppFormTextField::setDecoration(const FieldDecoration &decoration) {
    m_decoration = decoration;
    setTextMargins(fieldDecoration::contentMargins(decoration));
    setAccessibleName(decoration.label);
    DebugName::set(this, debugLabel("AppFormTextField", decoration.label));
    // New margins can change the size hint, so the layout is told.
    updateGeometry();
    update();
}

QSize AppFormTextField::sizeHint() const { return {QLineEdit::sizeHint().width(), fieldDecoration::height}; }

QSize AppFormTextField::minimumSizeHint() const {
    return {QLineEdit::minimumSizeHint().width(), fieldDecoration::height};
}

void AppFormTextField::paintEvent(QPaintEvent *event) {
    {
        // The painter's scope ends before the base paintEvent opens its own painter on the same
        // widget.
        QPainter painter(this);
        fieldDecoration::paint(painter, rect(), m_decoration, hasFocus(), isEnabled());
    }
    QLineEdit::paintEvent(event);
}
