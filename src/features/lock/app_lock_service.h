#pragma once

// The app lock's stored settings (configuration entries "applock.*"), the PIN and the count of
// wrong PINs in a row in the secure store, and the PIN check: after each wrong PIN the next try
// waits longer, and the third wipes PIN and session token.
//
// The lock is on while a PIN is stored, whatever the table says: the table lies outside the
// secure store and anyone with the device can edit it. Switching the lock off therefore deletes
// the PIN.

#include "data/app_database.h"
#include "infrastructure/storage/secure_store.h"
#include "platform/providers/providers.h"

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

// What the service last read or wrote of the settings; none where it does not know.
struct KnownLockSettings {
    std::optional<bool> flagOn;
    std::optional<bool> pinStored;
    std::optional<int> delayMinutes;
};

class AppLockService {
public:
    static constexpr int maxFailedAttempts = 3;
    static constexpr int minPinLength = 4;
    static constexpr int maxPinLength = 8;
    static constexpr std::chrono::seconds maxRetryDelay{30};

    AppLockService(std::shared_ptr<AppDatabase> database, std::shared_ptr<SecureStore> secureStore);

    // The flag in the table, or a stored PIN. Throws when either cannot be read.
    QCoro::Task<bool> isEnabled();
    QCoro::Task<bool> isBiometricEnabled() const;
    // 0, 1, 3 or 5; any other stored value reads as 0.
    QCoro::Task<int> lockDelayMinutes();
    // A stored PIN that is not empty.
    QCoro::Task<bool> hasPin();

    // Switching off also deletes the PIN (see above).
    QCoro::Task<> setEnabled(bool enabled);
    QCoro::Task<> setBiometricEnabled(bool enabled);
    QCoro::Task<> setLockDelayMinutes(int minutes);
    QCoro::Task<> setPin(QString pin);

    // True for the stored PIN, or when the lock is off. While the wait after a wrong PIN runs,
    // false without looking at the entry. The third wrong PIN in a row deletes the PIN and the
    // session token and sets lockedOut() until the next call.
    QCoro::Task<bool> unlock(QString pin);
    // Reads the stored count of wrong PINs, so that the wait it calls for starts now.
    QCoro::Task<> restoreFailures();
    // Reads every setting the lock decides by (flag, PIN, delay) and the count of wrong PINs;
    // throws when one cannot be read.
    QCoro::Task<KnownLockSettings> readSettings();

    // How long the next try waits after `failures` wrong PINs in a row: 1 s after the first,
    // doubling with each, at most maxRetryDelay.
    static std::chrono::seconds retryDelayAfter(int failures);
    // When the next PIN is checked; none when it is at once.
    std::optional<QDateTime> nextTryAt() const { return m_nextTryAt; }
    bool isWaiting() const;

    int failedAttempts() const { return m_failedAttempts; }
    // Set only by the attempt that wiped the PIN.
    bool lockedOut() const { return m_lockedOut; }
    // Answers without waiting, for the moment the app returns to the screen.
    const KnownLockSettings &knownSettings() const { return m_known; }

private:
    QCoro::Task<bool> flag(QString key) const;
    QCoro::Task<> countFailure();

    std::shared_ptr<AppDatabase> m_database;
    std::shared_ptr<SecureStore> m_secureStore;
    KnownLockSettings m_known;
    int m_failedAttempts = 0;
    std::optional<QDateTime> m_nextTryAt;
    bool m_lockedOut = false;
};

// One per container.
extern const Provider<std::shared_ptr<AppLockService>> appLockServiceProvider;
