/*
 * Asks for a new PIN in two modal prompts and, when both entries agree, stores it through the
 * app-lock controller's service and switches the lock on. promptNewPin only collects and compares
 * the entries, while promptAndEnableAppLock adds the storing steps in a fixed order: PIN first,
 * then enabling, then evaluate.
 */
#include "features/lock/pin_setup.h"

#include "features/lock/app_lock_controller.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/dialogs/app_dialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

QCoro::Task<std::optional<QString>> promptNewPin(QWidget *context) {
    // Held as a QPointer across the awaits, so that if the window closes while the first prompt is
    // open, the check below ends the flow instead of opening the second prompt on a destroyed
    // window.
    const QPointer<QWidget> window = context ? context->window() : nullptr;
    const QString label = QCoreApplication::translate("PinSetup", "PIN (4–8 digits)");
    const std::optional<QString> pin = co_await AppDialog::prompt(context, label, QCoreApplication::translate("PinSetup", "Set New PIN"));
    if (!pin || pin->size() < AppLockService::minPinLength || !window)
        co_return std::nullopt;
    const std::optional<QString> repeated = co_await AppDialog::prompt(window, label, QCoreApplication::translate("PinSetup", "Repeat PIN"));
    if (!repeated)
        co_return std::nullopt;
    if (*repeated != *pin) {
        if (window)
            AppSnackbar::show(window, QCoreApplication::translate("PinSetup", "The PINs do not match."));
        co_return std::nullopt;
    }
    co_return pin;
}

QCoro::Task<bool> promptAndEnableAppLock(QWidget *context, ProviderContainer &container) {
    const std::optional<QString> pin = co_await promptNewPin(context);
    if (!pin)
        co_return false;
    const std::shared_ptr<AppLockController> controller = container.read(appLockProvider.notifier());
    co_await controller->service()->setPin(*pin);
    co_await controller->service()->setEnabled(true);
    co_await controller->evaluate();
    co_return true;
}
