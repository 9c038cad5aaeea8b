#include "features/lock/system_biometric_check.h"

// The desktop Linux build has no system-wide user verification to ask; the PIN serves alone.
std::shared_ptr<BiometricCheck> systemBiometricCheck() {
    return nullptr;
}
