#pragma once

#include "ui_kit/theme/material_icon.h"

#include <QAbstractButton>
#include <QColor>

// A compact coloured action: a 54 x 38 rounded area with a white 22-pixel icon. Enter presses it
// as Space does.
class AppRoundAction : public QAbstractButton {
    Q_OBJECT
public:
    // `accessibleName` says what the action does; the icon alone cannot.
    AppRoundAction(MaterialIcon icon, QColor color, const QString &accessibleName, QWidget *parent = nullptr);

    MaterialIcon materialIcon() const { return m_icon; }
    QSize sizeHint() const override { return {54, 38}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MaterialIcon m_icon;
    QColor m_color;
};
