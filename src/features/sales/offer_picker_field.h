#pragma once

// The wizard's choice fields (offer template, contact person): the chosen entry's name, or "—"
// for none; pressing it (click, Space, Enter) emits clicked, and the wizard opens its sheet.

#include "ui_kit/pickers/picker_field.h"

class OfferPickerField : public PickerField {
    Q_OBJECT
public:
    explicit OfferPickerField(QWidget *parent = nullptr);

    void setLabel(const QString &label);
    // Empty shows "—".
    void setValue(const QString &value);

protected:
    const char *debugClassName() const override { return "OfferPickerField"; }
};
