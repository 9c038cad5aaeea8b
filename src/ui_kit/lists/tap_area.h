#pragma once

// The base of rows that react to a tap and a long press. A click taps; holding the button for
// half a second, a right click or the menu key is the long press; Enter and Space tap while the
// row has the focus. Without a tap action the row takes no focus and keeps the arrow cursor.

#include <QTimer>
#include <QWidget>

#include <functional>

class TapArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int longPressMs = 500;

    explicit TapArea(QWidget *parent = nullptr);

    void setOnTap(std::function<void()> action);
    void setOnLongPress(std::function<void()> action);
    bool hasTapAction() const { return bool(m_onTap); }

    void tap();
    void longPress();

signals:
    void tapped();
    void longPressed();

protected:
    // Whether the pointer holds the row down now, for a pressed shade.
    bool isPressed() const { return m_pressed; }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setPressed(bool pressed);

    std::function<void()> m_onTap;
    std::function<void()> m_onLongPress;
    QTimer m_hold;
    QPoint m_pressAt;
    bool m_pressed = false;
};
