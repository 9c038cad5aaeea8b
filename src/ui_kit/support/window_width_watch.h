#pragma once

// The app lays out for the width of its window as a phone lays out for its screen: components
// with a wide and a narrow form compare the window's width with their breakpoint.
//
//     auto *watch = new WindowWidthWatch(this);
//     connect(watch, &WindowWidthWatch::widthChanged, this, [this](int width) { relayout(width); });
//
// The watch follows the widget into whatever window it is placed in later.

#include <QObject>
#include <QPointer>

class QWidget;

class WindowWidthWatch : public QObject {
    Q_OBJECT
public:
    // A child of `widget`, so it ends with it.
    explicit WindowWidthWatch(QWidget *widget);

    // The width of the widget's window now.
    int width() const;

signals:
    void widthChanged(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void check();

    QWidget *m_widget;
    QPointer<QWidget> m_window;
    int m_width;
};
