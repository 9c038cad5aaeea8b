#pragma once

#include "ui_kit/theme/material_icon.h"

#include <QColor>
#include <QWidget>

// A Material icon shown as a picture of a given size and colour, sharp at any screen scale.
class IconLabel : public QWidget {
    Q_OBJECT
public:
    IconLabel(MaterialIcon icon, int size, QColor color, QWidget *parent = nullptr);

    MaterialIcon icon() const { return m_icon; }

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MaterialIcon m_icon;
    int m_size;
    QColor m_color;
};
