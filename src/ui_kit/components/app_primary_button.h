#pragma once

#include <QPushButton>

class AppSpinner;

// The filled button of a form or dialog: full width, 50 high, radius 5. While busy it is
// disabled and shows a small white spinner instead of its label.
class AppPrimaryButton : public QPushButton {
    Q_OBJECT
public:
    explicit AppPrimaryButton(const QString &label = {}, QWidget *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);

    bool isBusy() const { return m_busy; }
    // Enable or disable a busy button only after it stopped being busy: it returns to the state
    // it had before.
    void setBusy(bool busy);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_label;
    bool m_busy = false;
    bool m_enabledBeforeBusy = true;
    AppSpinner *m_spinner;
};
