#pragma once

// The app's view of the platform's biometric check: every platform error counts as "not
// available" or "failed", so that the PIN path always remains.

#include "platform/providers/providers.h"
#include "platform/services/biometric_check.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class BiometricService {
public:
    // Without a check nothing is available.
    explicit BiometricService(std::shared_ptr<BiometricCheck> check);

    QCoro::Task<bool> isAvailable() const;
    // Shows the platform's prompt with the reason; true only when the user passed.
    QCoro::Task<bool> authenticate(QString reason) const;

private:
    std::shared_ptr<BiometricCheck> m_check;
};

// Over the system's check (system_biometric_check.h); tests override it.
extern const Provider<std::shared_ptr<BiometricService>> biometricServiceProvider;
