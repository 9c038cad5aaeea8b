#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

// The platform's check of the user by fingerprint, face or the device's own sign-in.
class BiometricCheck {
public:
    virtual ~BiometricCheck() = default;

    virtual QCoro::Task<bool> isAvailable() = 0;
    // True when the user passed; `reason` is shown in the platform's prompt.
    virtual QCoro::Task<bool> authenticate(QString reason) = 0;
};
