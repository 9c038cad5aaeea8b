#pragma once

#include "ui_kit/components/app_round_action.h"

class AppSpinner;

// A round action of the time-recording controls that turns into a spinner while the change it
// started is on its way.
class PlanoActionButton : public AppRoundAction {
    Q_OBJECT
public:
    PlanoActionButton(MaterialIcon icon, QColor color, QWidget *parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AppSpinner *m_spinner;
    bool m_busy = false;
};
