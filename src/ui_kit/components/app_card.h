#pragma once

#include "ui_kit/theme/themed_frame.h"

// White, a hairline border, radius 6; the child inside the given padding.
class AppCard : public ThemedFrame {
    Q_OBJECT
public:
    explicit AppCard(QWidget *child = nullptr, int padding = 12, QWidget *parent = nullptr);

    void setChild(QWidget *child);

private:
    QWidget *m_child = nullptr;
};
