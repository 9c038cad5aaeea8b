/*
 * Wraps an optional platform check and turns a missing check or any exception into false, so
 * callers only see yes or no. The provider builds it over systemBiometricCheck().
 */
#include "features/lock/biometric_service.h"

#include "features/lock/system_biometric_check.h"

BiometricService::BiometricService(std::shared_ptr<BiometricCheck> check) : m_check(std::move(check)) {}

QCoro::Task<bool> BiometricService::isAvailable() const {
    // The local copy keeps the check alive through the await even if the service itself is
    // destroyed meanwhile.
    const std::shared_ptr<BiometricCheck> check = m_check;
    if (!check)
        co_return false;
    try {
        co_return co_await check->isAvailable();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> BiometricService::authenticate(QString reason) const {
    const std::shared_ptr<BiometricCheck> check = m_check;
    if (!check)
        co_return false;
    try {
        co_return co_await check->authenticate(reason);
    } catch (...) {
        co_return false;
    }
}

const Provider<std::shared_ptr<BiometricService>> biometricServiceProvider{
    "biometricServiceProvider", [](Ref &) { return std::make_shared<BiometricService>(systemBiometricCheck()); }};
