#pragma once

// The app lock's stored settings (configuration entries "applock.*"), the PIN in the secure
// store, and the PIN check that wipes PIN and session token after three wrong PINs in a row.

#include "data/app_database.h"
#include "infrastructure/storage/secure_store.h"
#include "platform/providers/providers.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class AppLockService {
public:
    static constexpr int maxFailedAttempts = 3;
    static constexpr int minPinLength = 4;
    static constexpr int maxPinLength = 8;

    AppLockService(std::shared_ptr<AppDatabase> database, std::shared_ptr<SecureStore> secureStore);

    QCoro::Task<bool> isEnabled() const;
    QCoro::Task<bool> isBiometricEnabled() const;
    // 0, 1, 3 or 5; any other stored value reads as 0.
    QCoro::Task<int> lockDelayMinutes() const;
    // A stored PIN that is not empty.
    QCoro::Task<bool> hasPin() const;

    QCoro::Task<> setEnabled(bool enabled);
    QCoro::Task<> setBiometricEnabled(bool enabled);
    QCoro::Task<> setLockDelayMinutes(int minutes);
    QCoro::Task<> setPin(QString pin);

    // True for the stored PIN, or when the lock is off. The third wrong PIN in a row deletes the
    // PIN and the session token and sets lockedOut() until the next call.
    QCoro::Task<bool> unlock(QString pin);

    int failedAttempts() const { return m_failedAttempts; }
    // Set only by the attempt that wiped the PIN.
    bool lockedOut() const { return m_lockedOut; }

private:
    QCoro::Task<bool> flag(QString key) const;

    std::shared_ptr<AppDatabase> m_database;
    std::shared_ptr<SecureStore> m_secureStore;
    int m_failedAttempts = 0;
    bool m_lockedOut = false;
};

// One per container: the failure count lives as long as the app runs.
extern const Provider<std::shared_ptr<AppLockService>> appLockServiceProvider;
