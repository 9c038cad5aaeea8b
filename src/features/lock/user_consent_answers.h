#pragma once

// What Windows' user-consent verifier (Windows Hello) answers, numbered as Windows numbers
// them, and what each answer means for the app lock. Kept apart from the COM calls so that
// every answer's meaning is tested on any platform.

#include <cstdint>

enum class UserConsentAvailability : std::int32_t {
    available = 0,
    deviceNotPresent = 1,
    notConfiguredForUser = 2,
    disabledByPolicy = 3,
    deviceBusy = 4,
};

enum class UserConsentResult : std::int32_t {
    verified = 0,
    deviceNotPresent = 1,
    notConfiguredForUser = 2,
    disabledByPolicy = 3,
    deviceBusy = 4,
    retriesExhausted = 5,
    canceled = 6,
};

// Only "available" offers biometrics; any other or unknown value leaves the PIN alone.
bool offersBiometrics(std::int32_t availability);

// Only "verified" unlocks; cancelling, a busy device, exhausted retries and values a later
// Windows may add are a failed check.
bool unlocksApp(std::int32_t result);
