#pragma once

#include "ui_kit/theme/material_icon.h"

#include <QAbstractButton>

// One line of the navigation drawer: icon and label, highlighted when it is the current page.
class DrawerEntry : public QAbstractButton {
    Q_OBJECT
public:
    DrawerEntry(MaterialIcon icon, const QString &label, QWidget *parent = nullptr);

    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    MaterialIcon m_icon;
    bool m_current = false;
    bool m_hovered = false;
};
