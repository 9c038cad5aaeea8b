/*
 * An outlined full-width button, 50 high; setLabel sets the shown text, the accessible name and
 * the debug name from one label.
 */
#include "ui_kit/components/app_secondary_button.h"

#include "ui_kit/components/button_text.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/button_look.h"

AppSecondaryButton::AppSecondaryButton(const QString &label, QWidget *parent) : QPushButton(parent) {
    setButtonLook(this, ButtonLook::outlined);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(50);
    setLabel(label);
}

void AppSecondaryButton::setLabel(const QString &label) {
    setText(literalButtonText(label));
    setAccessibleName(label);
    DebugName::set(this, debugLabel("AppSecondaryButton", label));
}
