/*
 * A combo box that keeps a list of item values beside its text items and paints itself with the
 * shared field decoration. A user's choice maps the activated index back to a value and emits
 * valueChosen. setValue and setItems show the value only when exactly one item equals it. Signals
 * are blocked while code changes the items or the index.
 */
#include "ui_kit/components/app_dropdown.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStringList>

namespace {

// Every paint uses the label with a drop-down arrow icon.
FieldDecoration decorationFor(const QString &label) {
    return appFieldDecoration(label, MaterialIcons::arrow_drop_down);
}

} // namespace

AppDropdown::AppDropdown(const QString &label, QWidget *parent) : QComboBox(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    view()->setTextElideMode(Qt::ElideRight);
    // The list marks the current item with the light field fill, not the orange of a selection.
    QPalette list = view()->palette();
    list.setColor(QPalette::Base, BrantelColors::surface);
    list.setColor(QPalette::Text, BrantelColors::darkText);
    list.setColor(QPalette::Highlight, BrantelColors::fieldFill);
    list.setColor(QPalette::HighlightedText, BrantelColors::darkText);
    view()->setPalette(list);
    setLabel(label);
    // activated fires only on a user's choice, so code that changes the index never emits
    // valueChosen; the range check keeps the index within m_items.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= m_items.size())
            return;
        m_value = m_items.at(index);
        emit valueChosen(m_value);
    });
}

void AppDropdown::setLabel(const QString &label) {
    m_label = label;
    setAccessibleName(label);
    DebugName::set(this, debugLabel("AppDropdown", label));
    update();
}

void AppDropdown::setItems(const QList<QVariant> &items, const ItemLabel &itemLabel) {
    m_items = items;
    // Blocks the combo's own signals so the clearing and refilling emit none.
    const QSignalBlocker blocker(this);
    clear();
    QStringList labels;
    labels.reserve(items.size());
    // One line per item, however the label was written.
    for (const QVariant &item : items)
        labels.append(itemLabel(item).simplified());
    // In one insertion: item by item, thousands of labels would each tell the model and the view.
    addItems(labels);
    showValue();
}

void AppDropdown::setValue(const QVariant &value) {
    m_value = value;
    showValue();
}

void AppDropdown::showValue() {
    int match = -1;
    int matches = 0;
    // Items {1, 2, 2} with value 2 give two matches, so nothing is shown; an invalid value matches
    // no item.
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_value.isValid() && m_items.at(i) == m_value) {
            match = i;
            ++matches;
        }
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(matches == 1 ? match : -1);
    update();
}

// The height comes from the decoration; the width adds 48 pixels to the combo's own hint.
QSize AppDropdown::sizeHint() const { return {QComboBox::sizeHint().width() + 48, fieldDecoration::height}; }

QSize AppDropdown::minimumSizeHint() const { return {96, fieldDecoration::height}; }

void AppDropdown::paintEvent(QPaintEvent *) {
    const FieldDecoration decoration = decorationFor(m_label);
    QPainter painter(this);
    fieldDecoration::paint(painter, rect(), decoration, hasFocus(), isEnabled());
    // With no current item, only the decoration is drawn.
    if (currentIndex() < 0)
        return;
    const QRect textBox = rect().marginsRemoved(fieldDecoration::contentMargins(decoration));
    painter.setPen(isEnabled() ? BrantelColors::darkText : BrantelColors::disabledText);
    painter.setFont(font());
    // The current text sits inside the decoration's content margins, elided on the right to fit.
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(currentText(), Qt::ElideRight, textBox.width()));
}
