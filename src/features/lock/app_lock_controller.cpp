/*
 * Holds the lock status as a state notifier and drives it from the lock service. evaluate sets the
 * first state from the stored settings, markLeft and lockIfDelayPassed lock again after time away,
 * and the unlock methods move to unlocked on success. The provider builds the controller with a
 * sign-out that reads the login service and auth controller through the container later, and
 * starts the first evaluation detached, so the status is unknown until it finishes.
 */
#include "features/lock/app_lock_controller.h"

#include "data/session_providers.h"
#include "features/login/auth_controller.h"
#include "models/clock.h"
#include "platform/async/start_detached.h"

#include <exception>
#include <utility>

AppLockController::AppLockController(std::shared_ptr<AppLockService> service,
                                     std::shared_ptr<BiometricService> biometrics,
                                     std::function<QCoro::Task<>()> signOut)
    : StateNotifier(AppLockStatus::unknown), m_service(std::move(service)), m_biometrics(std::move(biometrics)),
      m_signOut(std::move(signOut)) {}

QCoro::Task<> AppLockController::evaluate() {
    // The shared reference keeps the controller alive through every suspension, even if all other
    // owners let go meanwhile.
    const auto self = shared_from_this();
    bool lock = true;
    try {
        const KnownLockSettings settings = co_await m_service->readSettings();
        // A PIN state the service could not determine counts as stored, so the app starts locked.
        lock = settings.pinStored.value_or(true);
    } catch (...) {
        // A store that cannot be read, or a keyring prompt the user cancelled, keeps the app locked.
    }
    setState(lock ? AppLockStatus::locked : AppLockStatus::unlocked);
}

void AppLockController::markLeft() {
    m_leftAt = Clock::now();
}

void AppLockController::lockIfDelayPassed() {
    // The leave time is taken out here, so a second return without a new markLeft() does nothing.
    const std::optional<QDateTime> left = std::exchange(m_leftAt, std::nullopt);
    if (!left || state() == AppLockStatus::locked)
        return;
    const KnownLockSettings &known = m_service->knownSettings();
    // Without a PIN there is nothing to unlock with, so there is no lock.
    if (known.pinStored == false)
        return;
    // Example: delay 3 and away 100 s gives 100 < 180, so it stays unlocked; away 200 s locks. A
    // delay of 0, or a PIN state not known, locks at once.
    const int delayMinutes = known.delayMinutes.value_or(0);
    if (known.pinStored.has_value() && delayMinutes > 0 && left->secsTo(Clock::now()) < qint64(delayMinutes) * 60)
        return;
    setState(AppLockStatus::locked);
}

QCoro::Task<bool> AppLockController::tryUnlock(QString pin) {
    const auto self = shared_from_this();
    const bool unlocked = co_await m_service->unlock(pin);
    if (unlocked)
        setState(AppLockStatus::unlocked);
    co_return unlocked;
}

QCoro::Task<bool> AppLockController::biometricAvailable() {
    const auto self = shared_from_this();
    if (!co_await m_service->isBiometricEnabled())
        co_return false;
    co_return co_await m_biometrics->isAvailable();
}

QCoro::Task<bool> AppLockController::tryBiometricUnlock(QString reason) {
    const auto self = shared_from_this();
    if (!co_await m_service->isEnabled())
        co_return false;
    if (!co_await biometricAvailable())
        co_return false;
    const bool passed = co_await m_biometrics->authenticate(reason);
    if (passed)
        setState(AppLockStatus::unlocked);
    co_return passed;
}

QCoro::Task<> AppLockController::abandonAfterMaxFails() {
    const auto self = shared_from_this();
    // Only the first failure is kept and rethrown after the state change, so callers still see the
    // error while the status has already become unlocked.
    std::exception_ptr failure;
    try {
        co_await m_service->setEnabled(false);
    } catch (...) {
        failure = std::current_exception();
    }
    // Signing out runs even when the lock could not be switched off: the session must end.
    try {
        if (m_signOut)
            co_await m_signOut();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    setState(AppLockStatus::unlocked);
    if (failure)
        std::rethrow_exception(failure);
}

namespace {

// Works through a copy of the Ref; once its owner is gone nothing is signed out.
QCoro::Task<> signOutOf(Ref owner) {
    if (!owner.isAlive())
        co_return;
    const std::shared_ptr<LoginService> loginService = owner.read(loginServiceProvider);
    const std::shared_ptr<AuthController> auth = owner.read(authControllerProvider.notifier());
    // The logout runs even when forgetting failed half-way; the failure is reported after it.
    std::exception_ptr failure;
    try {
        co_await loginService->forgetCredentials();
    } catch (...) {
        failure = std::current_exception();
    }
    // A throw from logout itself propagates in place of an earlier failure.
    co_await auth->logout();
    if (failure)
        std::rethrow_exception(failure);
}

std::shared_ptr<AppLockController> newAppLockController(Ref &ref) {
    // The copy lets the sign-out lambda read providers later, when abandonAfterMaxFails runs it.
    const Ref owner = ref;
    auto controller = std::make_shared<AppLockController>(ref.read(appLockServiceProvider),
                                                          ref.read(biometricServiceProvider),
                                                          [owner] { return signOutOf(owner); });
    startDetached(controller->evaluate(), QStringLiteral("appLock/evaluate"));
    return controller;
}

} // namespace

const StateNotifierProvider<AppLockController, AppLockStatus> appLockProvider{"appLockProvider",
                                                                              newAppLockController};
