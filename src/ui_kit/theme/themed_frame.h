#pragma once

// A frame that paints a PanelLook; its border takes room from the contents.

#include "ui_kit/theme/panel_look.h"

#include <QFrame>

class ThemedFrame : public QFrame {
    Q_OBJECT
public:
    explicit ThemedFrame(const PanelLook &look, QWidget *parent = nullptr);

    void setLook(const PanelLook &look);
    const PanelLook &look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelLook m_look;
};
