/*
 * Keeps a button's look as an int in a dynamic property on the widget; reading it falls back to
 * filled when the widget is null or the property was never set.
 */
#include "ui_kit/theme/button_look.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *buttonLookProperty = "brantelButtonLook";
} // namespace

void setButtonLook(QWidget *button, ButtonLook look) {
    button->setProperty(buttonLookProperty, int(look));
    // The look changes the button's size hint as well as its painting, so the layout is told
    // before the repaint.
    button->updateGeometry();
    button->update();
}

ButtonLook buttonLookOf(const QWidget *button) {
    if (!button)
        return ButtonLook::filled;
    const QVariant look = button->property(buttonLookProperty);
    return look.isValid() ? ButtonLook(look.toInt()) : ButtonLook::filled;
}
