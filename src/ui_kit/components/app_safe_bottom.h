#pragma once

#include <QWidget>

// Keeps its child clear of the screen's left and right insets (a phone's rounded corners or
// notch); the bottom is left to the child. Desktop windows have no such insets, so there the
// child fills the wrapper.
class AppSafeBottom : public QWidget {
    Q_OBJECT
public:
    explicit AppSafeBottom(QWidget *child, QWidget *parent = nullptr);
};
