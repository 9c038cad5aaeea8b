#include "features/lock/user_consent_answers.h"

#include <gtest/gtest.h>

namespace {

TEST(UserConsentAnswers, OnlyAvailableOffersBiometrics) {
    const struct {
        std::int32_t availability;
        bool offered;
    } cases[] = {
        {0, true},   // available
        {1, false},  // device not present
        {2, false},  // not configured for the user
        {3, false},  // disabled by policy
        {4, false},  // device busy
        {5, false},  // a value a later Windows may add
        {-1, false},
    };
    for (const auto &answer : cases)
        EXPECT_EQ(offersBiometrics(answer.availability), answer.offered) << answer.availability;
}

TEST(UserConsentAnswers, OnlyVerifiedUnlocks) {
    const struct {
        std::int32_t result;
        bool unlocks;
    } cases[] = {
        {0, true},   // verified
        {1, false},  // device not present
        {2, false},  // not configured for the user
        {3, false},  // disabled by policy
        {4, false},  // device busy
        {5, false},  // retries exhausted
        {6, false},  // canceled
        {7, false},  // a value a later Windows may add
        {-1, false},
    };
    for (const auto &answer : cases)
        EXPECT_EQ(unlocksApp(answer.result), answer.unlocks) << answer.result;
}

} // namespace
