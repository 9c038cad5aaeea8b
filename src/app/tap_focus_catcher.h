#pragma once

#include <QWidget>

// Wraps the pages: a press that no control took (it reaches this widget because every widget
// under the pointer let it pass) takes the keyboard focus away from the focused field, which on
// a phone also closes the on-screen keyboard.
class TapFocusCatcher : public QWidget {
    Q_OBJECT
public:
    explicit TapFocusCatcher(QWidget *child, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
