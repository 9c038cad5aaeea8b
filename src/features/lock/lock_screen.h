#pragma once

// The lock screen, the cover "/lock" over the pages: asks for the PIN, or offers the biometric
// check where it is enabled and available. A wrong PIN only clears the field; the third in a row
// logs out.

// The navigator too: Page::navigator() needs its complete type wherever a page header is compiled.
#include "navigation/navigator.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

#include <memory>

class AppFormTextField;
class AppLockController;
class AppPrimaryButton;
class AppSecondaryButton;

class LockScreen : public Page {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 320;

    explicit LockScreen(ProviderContainer &container, QWidget *parent = nullptr);

    AppFormTextField *pinField() const { return m_pin; }
    AppPrimaryButton *unlockButton() const { return m_unlock; }
    AppSecondaryButton *biometricButton() const { return m_biometric; }

    // Checks the entered PIN; an empty entry does nothing.
    QCoro::Task<> submit();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> offerBiometrics();
    QCoro::Task<> unlockWithBiometrics();
    void setBusy(bool busy);

    std::shared_ptr<AppLockController> m_controller;
    AppFormTextField *m_pin;
    AppPrimaryButton *m_unlock;
    AppSecondaryButton *m_biometric;
    bool m_busy = false;
    bool m_biometricsOffered = false;
};
