#pragma once

#include <QFrame>

// White, a hairline border, radius 6; the child inside the given padding.
class AppCard : public QFrame {
    Q_OBJECT
public:
    explicit AppCard(QWidget *child = nullptr, int padding = 12, QWidget *parent = nullptr);

    void setChild(QWidget *child);

private:
    QWidget *m_child = nullptr;
};
