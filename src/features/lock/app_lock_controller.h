#pragma once

// The lock's state machine: evaluated once at start (locked while a PIN is stored), locked again
// when the app returns from the background after the chosen delay, and unlocked by the right PIN
// or a passed biometric check. It fails closed: settings that cannot be read count as locked.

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
    // `signOut`, after the third wrong PIN, forgets the kept credentials and ends the session.
    AppLockController(std::shared_ptr<AppLockService> service, std::shared_ptr<BiometricService> biometrics,
                      std::function<QCoro::Task<>()> signOut);

    // Locked when a PIN is stored, or when the settings cannot be read; otherwise unlocked. Run at
    // creation and again after the settings changed.
    QCoro::Task<> evaluate();

    // The app went to the background now (a later call overwrites the time).
    void markLeft();
    // The app came back: locks when the lock is on and the delay has passed since markLeft().
    // Decides from the settings the service already knows, before the window shows a frame;
    // what it does not know counts as locking at once.
    void lockIfDelayPassed();

    QCoro::Task<bool> tryUnlock(QString pin);
    // Prompts only when the lock and biometrics are enabled and the device offers the check.
    QCoro::Task<bool> tryBiometricUnlock(QString reason);
    QCoro::Task<bool> biometricAvailable();
    // After the third wrong PIN: the lock off, the kept credentials forgotten, logged out, and
    // only then unlocked, so that the login form, never a page of the session, follows the lock.
    QCoro::Task<> abandonAfterMaxFails();

    const std::shared_ptr<AppLockService> &service() const { return m_service; }
    std::optional<QDateTime> leftAt() const { return m_leftAt; }

private:
    std::shared_ptr<AppLockService> m_service;
    std::shared_ptr<BiometricService> m_biometrics;
    std::function<QCoro::Task<>()> m_signOut;
    std::optional<QDateTime> m_leftAt;
};

// Read first by the router; its creation starts the evaluation.
extern const StateNotifierProvider<AppLockController, AppLockStatus> appLockProvider;
