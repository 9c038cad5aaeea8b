#pragma once

// A filled square button of the contact card (56 × 44, rounded) with a white 20-point icon; a
// button without action shows light grey. Its label is the tooltip and the accessible name.

#include "ui_kit/theme/material_icon.h"

#include <QAbstractButton>

class ContactActionButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ContactActionButton(MaterialIcon icon, QWidget *parent = nullptr);

    MaterialIcon materialIcon() const { return m_icon; }
    void setLabel(const QString &label);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MaterialIcon m_icon;
};
