#pragma once

// The looks a tool button can have; BrantelStyle draws every tool button flat, with a shade under
// the pointer, and picks the colours by the look.

class QWidget;

enum class ToolButtonLook {
    plain,     // dark text, a dark shade when hovered or pressed, an orange focus ring
    onPrimary, // on an orange bar: white text, a light shade, a white focus ring
    link,      // dark orange semi-bold text with room beside it
    lightText, // plain, but white semi-bold text (the month calendar's orange navigation bar)
    toggle,    // a white box with a hairline, light orange with an orange outline while checked,
               // text size 13 (the rich text editor's tools)
};

void setToolButtonLook(QWidget *button, ToolButtonLook look);
ToolButtonLook toolButtonLookOf(const QWidget *button);
