#pragma once

// The settings' app lock: on and off (setting a PIN when switched on), a new PIN, how soon the
// lock asks again, and biometrics where the device offers them. The settings load once when the
// box opens; until then the switch cannot be used.

#include "platform/providers/providers.h"

#include "ui_kit/components/app_container_with_title.h"

#include <qcoro/qcorotask.h>

class AppDropdown;
class AppSecondaryButton;
class AppSwitch;
class AppText;
class QWidget;

class SettingsLockBox : public AppContainerWithTitle {
    Q_OBJECT
public:
    explicit SettingsLockBox(ProviderContainer &container, QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    AppSwitch *lockSwitch() const { return m_lockSwitch; }
    AppSecondaryButton *pinButton() const { return m_pin; }
    AppDropdown *delayField() const { return m_delay; }
    AppSwitch *biometricSwitch() const { return m_biometrics; }
    // The note under the biometrics switch, or empty while hidden.
    QString biometricNote() const;

    QCoro::Task<> setLockOn(bool on);
    QCoro::Task<> changePin();
    QCoro::Task<> setDelay(int minutes);
    QCoro::Task<> setBiometricsOn(bool on);

private:
    SettingsLockBox(ProviderContainer &container, QWidget *body, QWidget *parent);

    QCoro::Task<> load();
    void refresh();
    void retranslate();
    void saveFailed();

    ProviderContainer &m_container;
    bool m_loading = true;
    bool m_enabled = false;
    bool m_biometricsEnabled = false;
    bool m_biometricsAvailable = false;
    int m_delayMinutes = 0;
    AppSwitch *m_lockSwitch;
    QWidget *m_details;
    AppSecondaryButton *m_pin;
    AppText *m_delayLabel;
    AppDropdown *m_delay;
    AppSwitch *m_biometrics;
    AppText *m_biometricNote;
};
