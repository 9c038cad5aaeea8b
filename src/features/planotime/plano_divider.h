#pragma once

#include <QWidget>

// The thin line between the rows of the time-recording controls.
class PlanoDivider : public QWidget {
    Q_OBJECT
public:
    explicit PlanoDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
