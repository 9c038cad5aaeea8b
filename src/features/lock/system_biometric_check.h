#pragma once

#include "platform/services/biometric_check.h"

#include <memory>

// The check this platform offers, or none where it offers none.
std::shared_ptr<BiometricCheck> systemBiometricCheck();
