#pragma once

// The lock's state machine: evaluated once at start (locked when the lock is on and a PIN is
// stored), locked again when the app returns from the background after the chosen delay, and
// unlocked by the right PIN or a passed biometric check.

#include "features/lock/app_lock_service.h"
#include "features/lock/app_lock_status.h"
#include "features/lock/biometric_service.h"
#include "platform/providers/providers.h"

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class AppLockController : public StateNotifier<AppLockStatus>,
                          public std::enable_shared_from_this<AppLockController> {
public:
    // `logout` ends the session after the third wrong PIN.
    AppLockController(std::shared_ptr<AppLockService> service, std::shared_ptr<BiometricService> biometrics,
                      std::function<QCoro::Task<>()> logout);

    // Locked when the lock is enabled and a PIN is stored, otherwise unlocked. Run at creation and
    // again after the settings changed.
    QCoro::Task<> evaluate();

    // The app went to the background now (a later call overwrites the time).
    void markLeft();
    // The app came back: locks when the lock is on and the delay has passed since markLeft().
    QCoro::Task<> lockIfDelayPassed();

    QCoro::Task<bool> tryUnlock(QString pin);
    // Prompts only when the lock and biometrics are enabled and the device offers the check.
    QCoro::Task<bool> tryBiometricUnlock(QString reason);
    QCoro::Task<bool> biometricAvailable();
    // After the third wrong PIN: the lock off, unlocked, logged out.
    QCoro::Task<> abandonAfterMaxFails();

    const std::shared_ptr<AppLockService> &service() const { return m_service; }
    std::optional<QDateTime> leftAt() const { return m_leftAt; }

private:
    std::shared_ptr<AppLockService> m_service;
    std::shared_ptr<BiometricService> m_biometrics;
    std::function<QCoro::Task<>()> m_logout;
    std::optional<QDateTime> m_leftAt;
};

// Read first by the router; its creation starts the evaluation.
extern const StateNotifierProvider<AppLockController, AppLockStatus> appLockProvider;
