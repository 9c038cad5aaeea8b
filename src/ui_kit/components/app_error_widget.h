#pragma once

#include "ui_kit/theme/themed_frame.h"

class QLabel;

// What the user sees in place of a view that failed to build: on a very light grey area, centred
// with a margin of 24, an error icon and "Es ist ein unerwarteter Fehler aufgetreten." /
// "An unexpected error occurred.".
class AppErrorWidget : public ThemedFrame {
    Q_OBJECT
public:
    explicit AppErrorWidget(QWidget *parent = nullptr);

    QString text() const;

private:
    QLabel *m_text;
};
