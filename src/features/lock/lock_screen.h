#pragma once

// The lock screen, the cover "/lock" over the pages: asks for the PIN, or offers the biometric
// check where it is enabled and available. A wrong PIN clears the field and counts down the wait
// before the next try; the third in a row logs out.

// The navigator too: Page::navigator() needs its complete type wherever a page header is compiled.
#include "navigation/navigator.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

#include <memory>

class AppFormTextField;
class AppLockController;
class AppPrimaryButton;
class AppSecondaryButton;
class AppText;
class QTimer;

class LockScreen : public Page {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 320;

    explicit LockScreen(ProviderContainer &container, QWidget *parent = nullptr);

    AppFormTextField *pinField() const { return m_pin; }
    AppPrimaryButton *unlockButton() const { return m_unlock; }
    AppSecondaryButton *biometricButton() const { return m_biometric; }
    // "Next try in N s" while the wait after a wrong PIN runs, hidden otherwise.
    AppText *waitText() const { return m_wait; }

    // Checks the entered PIN; an empty entry does nothing.
    QCoro::Task<> submit();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> offerBiometrics();
    QCoro::Task<> unlockWithBiometrics();
    void setBusy(bool busy);
    // Shows the time left until the next try, or hides it once that may start.
    void showWait();

    std::shared_ptr<AppLockController> m_controller;
    AppFormTextField *m_pin;
    AppPrimaryButton *m_unlock;
    AppSecondaryButton *m_biometric;
    AppText *m_wait;
    QTimer *m_waitTicks;
    bool m_busy = false;
    bool m_biometricsOffered = false;
};
