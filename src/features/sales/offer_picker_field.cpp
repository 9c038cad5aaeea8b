/*
 * A PickerField with a drop-down arrow that shows an offer-wizard choice, or a dash when nothing
 * is chosen.
 */
#include "features/sales/offer_picker_field.h"

#include "ui_kit/theme/material_icons.h"

OfferPickerField::OfferPickerField(QWidget *parent) : PickerField(QString(), MaterialIcons::arrow_drop_down, parent) {
    setValue(QString());
}

void OfferPickerField::setLabel(const QString &label) {
    PickerField::setLabel(label);
    registerName();
}

void OfferPickerField::setValue(const QString &value) {
    setText(value.trimmed().isEmpty() ? QStringLiteral("—") : value);
    update();
}
