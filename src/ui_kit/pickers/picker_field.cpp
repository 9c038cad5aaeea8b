/*
 * A button-like field drawn with the app's field decoration (label and suffix icon), showing
 * text() elided at the right. Click, Space or Enter emit clicked, which the date and time fields
 * use to open their pickers. Subclasses supply debugClassName and call registerName from their own
 * constructors.
 */
#include "ui_kit/pickers/picker_field.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QKeyEvent>
#include <QPainter>

PickerField::PickerField(const QString &label, MaterialIcon suffixIcon, QWidget *parent)
    : QAbstractButton(parent), m_decoration(appFieldDecoration(label, suffixIcon)) {
    // The height stays fixed at the decoration height, while the width grows with the layout.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
}

void PickerField::setLabel(const QString &label) {
    m_decoration.label = label;
    setAccessibleName(label);
    registerName();
    update();
}

// Calls a pure virtual, so it must run from a subclass constructor or later, never from the
// PickerField constructor. setLabel calls it again so the name follows the label.
void PickerField::registerName() { DebugName::set(this, debugLabel(debugClassName(), m_decoration.label)); }

QSize PickerField::sizeHint() const { return {200, fieldDecoration::height}; }

QSize PickerField::minimumSizeHint() const { return {96, fieldDecoration::height}; }

void PickerField::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    fieldDecoration::paint(painter, rect(), m_decoration, hasFocus(), isEnabled());
    // The text sits inside the decoration's content margins and is cut with an ellipsis to fit
    // that width.
    const QRect textBox = rect().marginsRemoved(fieldDecoration::contentMargins(m_decoration));
    painter.setPen(isEnabled() ? BrantelColors::darkText : BrantelColors::disabledText);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textBox.width()));
}

void PickerField::keyPressEvent(QKeyEvent *event) {
    // Auto-repeat is ignored, so holding Enter clicks once. Space is left to QAbstractButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
