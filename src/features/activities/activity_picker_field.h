#pragma once

#include "ui_kit/pickers/picker_field.h"

// A field of the activity page that shows a value ("—" for none) and leaves the choosing to the
// page when pressed: the dates with their five-year range, the times, the category sheet.
class ActivityPickerField : public PickerField {
    Q_OBJECT
public:
    ActivityPickerField(const QString &label, MaterialIcon suffixIcon, QWidget *parent = nullptr);

protected:
    const char *debugClassName() const override { return "ActivityPickerField"; }
};
