#include "features/lock/system_biometric_check.h"

// Windows Hello is reached through the WinRT user-consent verifier, whose headers the mingw-w64
// tool chain of this build does not carry; the PIN serves alone until a build has them.
std::shared_ptr<BiometricCheck> systemBiometricCheck() {
    return nullptr;
}
