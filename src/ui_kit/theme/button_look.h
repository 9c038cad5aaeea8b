#pragma once

// The looks a push button can have. Every push button is filled unless its widget says otherwise;
// BrantelStyle draws and sizes it by the look.

class QWidget;

enum class ButtonLook {
    filled,    // orange fill, white semi-bold text, 46 high at least
    outlined,  // orange outline, dark orange text
    compact,   // filled, 34 high, radius 6, for bars
    sheetRow,  // a full-width row of an action sheet: no fill until hovered, text at the start
};

void setButtonLook(QWidget *button, ButtonLook look);
ButtonLook buttonLookOf(const QWidget *button);
