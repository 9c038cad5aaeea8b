#include "features/lock/app_lock_controller.h"

#include "features/login/auth_controller.h"
#include "models/clock.h"
#include "platform/async/start_detached.h"

#include <utility>

AppLockController::AppLockController(std::shared_ptr<AppLockService> service,
                                     std::shared_ptr<BiometricService> biometrics,
                                     std::function<QCoro::Task<>()> logout)
    : StateNotifier(AppLockStatus::unknown), m_service(std::move(service)), m_biometrics(std::move(biometrics)),
      m_logout(std::move(logout)) {}

QCoro::Task<> AppLockController::evaluate() {
    const auto self = shared_from_this();
    bool lock = co_await m_service->isEnabled();
    if (lock)
        lock = co_await m_service->hasPin();
    setState(lock ? AppLockStatus::locked : AppLockStatus::unlocked);
}

void AppLockController::markLeft() {
    m_leftAt = Clock::now();
}

QCoro::Task<> AppLockController::lockIfDelayPassed() {
    const auto self = shared_from_this();
    const std::optional<QDateTime> left = std::exchange(m_leftAt, std::nullopt);
    if (!left || state() == AppLockStatus::locked)
        co_return;
    if (!co_await m_service->isEnabled())
        co_return;
    if (!co_await m_service->hasPin())
        co_return;
    const int delayMinutes = co_await m_service->lockDelayMinutes();
    if (delayMinutes > 0 && left->secsTo(Clock::now()) < qint64(delayMinutes) * 60)
        co_return;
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
    co_await m_service->setEnabled(false);
    setState(AppLockStatus::unlocked);
    if (m_logout)
        co_await m_logout();
}

namespace {

QCoro::Task<> logoutOf(Ref owner) {
    if (!owner.isAlive())
        co_return;
    const std::shared_ptr<AuthController> auth = owner.read(authControllerProvider.notifier());
    co_await auth->logout();
}

std::shared_ptr<AppLockController> newAppLockController(Ref &ref) {
    const Ref owner = ref;
    auto controller = std::make_shared<AppLockController>(ref.read(appLockServiceProvider),
                                                          ref.read(biometricServiceProvider),
                                                          [owner] { return logoutOf(owner); });
    startDetached(controller->evaluate(), QStringLiteral("appLock/evaluate"));
    return controller;
}

} // namespace

const StateNotifierProvider<AppLockController, AppLockStatus> appLockProvider{"appLockProvider",
                                                                              newAppLockController};
