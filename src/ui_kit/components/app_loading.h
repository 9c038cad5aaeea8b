#pragma once

#include <QWidget>

// The loading placeholder: a 22-pixel spinner, centred, with a margin of 16.
class AppLoading : public QWidget {
    Q_OBJECT
public:
    explicit AppLoading(QWidget *parent = nullptr);
};
