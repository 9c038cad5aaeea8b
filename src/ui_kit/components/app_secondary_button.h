#pragma once

#include <QPushButton>

// The outlined button beside a primary one: full width, 50 high, a 1-pixel orange border, dark
// orange text, radius 5.
class AppSecondaryButton : public QPushButton {
    Q_OBJECT
public:
    explicit AppSecondaryButton(const QString &label = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
};
