/*
 * Decides from two stored config values and the lock service whether the one-time app-lock
 * recommendation applies. It then marks the recommendation shown, asks the user, and may run the
 * PIN setup. Each await can outlive the context widget, so the ObjectGuard is checked before the
 * widget is used.
 */
#include "features/home/app_lock_recommendation.h"

#include "data/storage_providers.h"
#include "features/lock/app_lock_service.h"
#include "features/lock/pin_setup.h"
#include "platform/async/object_guard.h"
#include "ui_kit/dialogs/app_dialog.h"
#include "ui_kit/theme/material_icons.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

QString recommendationText() {
    return QCoreApplication::translate(
        "AppLockRecommendation",
        "Your login credentials are stored on this device. For security reasons we recommend setting "
        "up an app lock with a PIN. You can do this at any time in the settings under “App lock”.");
}

} // namespace

QCoro::Task<> recommendAppLockOnce(ProviderContainer &container, QWidget *context) {
    ObjectGuard guard(context);
    const std::shared_ptr<AppDatabase> database = container.read(appDatabaseProvider);
    const std::shared_ptr<AppLockService> lock = container.read(appLockServiceProvider);

    const std::optional<QString> saved = co_await database->getConfig(QStringLiteral("login.savecredentials"));
    // Only the exact value "1" counts as saved credentials. A missing key counts as not saved.
    if (saved.value_or(QString()) != QLatin1String("1"))
        co_return;
    const std::optional<QString> shown = co_await database->getConfig(QString::fromLatin1(appLockHintShownKey));
    if (shown.value_or(QString()) == QLatin1String("1"))
        co_return;
    if (co_await lock->isEnabled())
        co_return;
    // The mark is stored before the guard check and the dialog. The recommendation therefore never
    // comes back, even if the context is already gone.
    co_await database->setConfig(QString::fromLatin1(appLockHintShownKey), QStringLiteral("1"));
    if (!guard)
        co_return;

    ConfirmOptions options;
    options.title = QCoreApplication::translate("AppLockRecommendation", "App lock recommended");
    options.icon = MaterialIcons::lock;
    options.yesLabel = QCoreApplication::translate("AppLockRecommendation", "Set up PIN now");
    options.noLabel = QCoreApplication::translate("AppLockRecommendation", "OK");
    const bool setUp = co_await AppDialog::confirm(context, recommendationText(), options);
    // The page may close while the dialog is open. The guard keeps the PIN setup from running on a
    // destroyed context.
    if (!setUp || !guard)
        co_return;
    co_await promptAndEnableAppLock(context, container);
}
