/*
 * Maps the raw Windows answers to the two yes-or-no questions the app lock asks.
 */
#include "features/lock/user_consent_answers.h"

bool offersBiometrics(std::int32_t availability) {
    return availability == static_cast<std::int32_t>(UserConsentAvailability::available);
}

bool unlocksApp(std::int32_t result) {
    return result == static_cast<std::int32_t>(UserConsentResult::verified);
}
