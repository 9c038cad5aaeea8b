#pragma once

#include <QWidget>

// A hairline across the contact card between its blocks.
class ContactDivider : public QWidget {
    Q_OBJECT
public:
    explicit ContactDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
