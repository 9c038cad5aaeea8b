/*
 * Passes label and icon on to PickerField, then calls registerName.
 */
#include "features/activities/activity_picker_field.h"

ActivityPickerField::ActivityPickerField(const QString &label, MaterialIcon suffixIcon, QWidget *parent)
    : PickerField(label, suffixIcon, parent) {
    registerName();
}
