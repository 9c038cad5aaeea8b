/*
 * Stores a tool button's look as an int in a dynamic property on the widget and reads it back, so
 * a style can pick colours by look. Setting link or lightText also makes the font semi-bold, and
 * toggle sets its pixel size to 13.
 */
#include "ui_kit/theme/tool_button_look.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *toolButtonLookProperty = "brantelToolButtonLook";
} // namespace

void setToolButtonLook(QWidget *button, ToolButtonLook look) {
    button->setProperty(toolButtonLookProperty, int(look));
    if (look == ToolButtonLook::link || look == ToolButtonLook::lightText) {
        QFont font = button->font();
        font.setWeight(QFont::DemiBold);
        button->setFont(font);
    }
    if (look == ToolButtonLook::toggle) {
        QFont font = button->font();
        font.setPixelSize(13);
        button->setFont(font);
    }
    // The font may have changed, so updateGeometry makes layouts ask again for the size hint.
    button->updateGeometry();
    button->update();
}

ToolButtonLook toolButtonLookOf(const QWidget *button) {
    if (!button)
        return ToolButtonLook::plain;
    const QVariant look = button->property(toolButtonLookProperty);
    // A null widget, or one never given a look, counts as plain.
    return look.isValid() ? ToolButtonLook(look.toInt()) : ToolButtonLook::plain;
}
