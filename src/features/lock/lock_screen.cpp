/*
 * Shows the PIN entry while the app is locked and hands entries to the lock controller. Enter and
 * the Unlock button both run submit(); a wrong PIN clears the field, and showWait counts down the
 * retry wait on a timer, disabling Unlock until it ends. On the first show it asks whether
 * biometrics are available and, if so, reveals the biometric button and prompts at once. m_busy
 * lets one attempt run at a time, and ObjectGuard stops work on the widgets when the screen is
 * destroyed during an await.
 */
#include "features/lock/lock_screen.h"

#include "features/lock/app_lock_controller.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int lockIconSize = 56;
constexpr int waitTickMs = 200;

} // namespace

LockScreen::LockScreen(ProviderContainer &container, QWidget *parent)
    : Page(parent), m_controller(container.read(appLockProvider.notifier())), m_pin(new AppFormTextField), m_unlock(new AppPrimaryButton), m_biometric(new AppSecondaryButton),
      m_wait(new AppText({}, AppTextVariant::light, Qt::AlignCenter)), m_waitTicks(new QTimer(this)) {
    setObjectName(QStringLiteral("LockScreen"));
    // No scaffold here: the page paints the page background itself.
    QPalette background = palette();
    background.setColor(QPalette::Window, BrantelColors::pageBackground);
    setPalette(background);
    setAutoFillBackground(true);

    auto *icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(MaterialIcons::lock.pixmap(lockIconSize, BrantelColors::accent, devicePixelRatioF()));
    auto *heading = new AppHeading;
    heading->setAlignment(Qt::AlignCenter);
    auto *hint = new AppText({}, AppTextVariant::light, Qt::AlignCenter);

    m_pin->setAlignment(Qt::AlignCenter);
    m_pin->setEchoMode(QLineEdit::Password);
    m_pin->setMaxLength(AppLockService::maxPinLength);
    // Together with the maximum length, up to 8 digits; the empty match lets the field be cleared.
    m_pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), m_pin));
    m_pin->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    m_biometric->hide();
    m_wait->hide();
    // Often enough that the seconds shown never lag by one.
    m_waitTicks->setInterval(waitTickMs);
    connect(m_waitTicks, &QTimer::timeout, this, &LockScreen::showWait);

    auto *column = new QWidget;
    column->setMaximumWidth(maxContentWidth);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(12);
    columnLayout->addWidget(icon);
    columnLayout->addWidget(heading);
    columnLayout->addWidget(hint);
    columnLayout->addSpacing(12);
    columnLayout->addWidget(m_pin);
    columnLayout->addWidget(m_wait);
    columnLayout->addWidget(m_unlock);
    columnLayout->addWidget(m_biometric);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch(1);
    // Centred, as wide as the screen allows up to the maximum.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    // The large stretch factor against the two outer stretches of 1 gives the column almost all
    // the width, up to its maximum.
    row->addWidget(column, 1000);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);

    retranslateWith(this, [=, this] {
        icon->setAccessibleName(tr("App Locked"));
        heading->setText(tr("App Locked"));
        hint->setText(tr("Enter your PIN to continue"));
        m_pin->setDecoration(appFieldDecoration(tr("Enter PIN")));
        m_pin->setAccessibleName(tr("Enter PIN"));
        m_unlock->setLabel(tr("Unlock"));
        m_biometric->setLabel(tr("Unlock with biometrics"));
        // Runs with the other texts so the wait line also uses the current language.
        showWait();
    });

    // Both paths start the same detached submit; its own checks drop an entry while one is
    // running.
    connect(m_pin, &QLineEdit::returnPressed, this, [this] { startDetached(submit(), QStringLiteral("lock/unlock")); });
    connect(m_unlock, &QAbstractButton::clicked, this,
            [this] { startDetached(submit(), QStringLiteral("lock/unlock")); });
    connect(m_biometric, &QAbstractButton::clicked, this,
            [this] { startDetached(unlockWithBiometrics(), QStringLiteral("lock/biometrics")); });
    setFocusProxy(m_pin);
}

void LockScreen::showEvent(QShowEvent *event) {
    Page::showEvent(event);
    m_pin->setFocus();
    showWait();
    // The biometric offer runs once per screen object, not on every show.
    if (m_biometricsOffered)
        return;
    m_biometricsOffered = true;
    // After the first frame, so that the platform's prompt appears over a drawn screen.
    QTimer::singleShot(0, this, [this] { startDetached(offerBiometrics(), QStringLiteral("lock/biometrics")); });
}

void LockScreen::setBusy(bool busy) {
    m_busy = busy;
    m_unlock->setBusy(busy);
    // While busy, the Unlock button shows its busy state and the biometric button is disabled.
    m_biometric->setEnabled(!busy);
}

void LockScreen::showWait() {
    const std::optional<QDateTime> nextTry = m_controller->service()->nextTryAt();
    // Example: 1500 ms left shows 2 s and 1 ms left shows 1 s; rounding up never shows 0 while
    // still waiting.
    const qint64 msLeft = nextTry ? Clock::now().msecsTo(*nextTry) : 0;
    const bool waiting = msLeft > 0;
    if (waiting) {
        m_wait->setText(tr("Next try in %1 s").arg((msLeft + 999) / 1000));
        if (!m_waitTicks->isActive())
            m_waitTicks->start();
    } else {
        m_waitTicks->stop();
    }
    m_wait->setVisible(waiting);
    // While busy, setBusy decides the button's state; only otherwise does the wait enable or
    // disable it.
    if (!m_busy)
        m_unlock->setEnabled(!waiting);
}

QCoro::Task<> LockScreen::submit() {
    const QString pin = m_pin->text().trimmed();
    // During the wait the entry stays for when it ends.
    if (pin.isEmpty() || m_busy || m_controller->service()->isWaiting())
        co_return;
    const ObjectGuard guard(this);
    // The local shared copy keeps the controller alive across the awaits even if the screen goes.
    const std::shared_ptr<AppLockController> controller = m_controller;
    setBusy(true);
    bool unlocked = false;
    try {
        unlocked = co_await controller->tryUnlock(pin);
    } catch (...) {
        // The error is reported on the screen only if it still exists, and rethrown either way for
        // the detached runner.
        if (guard) {
            setBusy(false);
            AppSnackbar::show(this, tr("An unexpected error occurred."));
        }
        throw;
    }
    // On success nothing is reset; the status is now unlocked.
    if (unlocked)
        co_return;
    // The attempt that wiped the PIN: abandonAfterMaxFails signs out and unlocks, and the form is
    // not reset.
    if (controller->service()->lockedOut()) {
        co_await controller->abandonAfterMaxFails();
        co_return;
    }
    if (!guard)
        co_return;
    m_pin->clear();
    setBusy(false);
    // Starts the countdown for the wait the wrong PIN just set.
    showWait();
}

QCoro::Task<> LockScreen::offerBiometrics() {
    const ObjectGuard guard(this);
    const bool available = co_await m_controller->biometricAvailable();
    // If the screen was destroyed during the check, or biometrics are off or unavailable, the
    // button stays hidden.
    if (!guard || !available)
        co_return;
    m_biometric->show();
    co_await unlockWithBiometrics();
}

QCoro::Task<> LockScreen::unlockWithBiometrics() {
    // Skipped while a PIN check or another prompt is running.
    if (m_busy)
        co_return;
    const ObjectGuard guard(this);
    setBusy(true);
    bool passed = false;
    try {
        passed = co_await m_controller->tryBiometricUnlock(
            tr("Authenticate to unlock the app"));
    } catch (...) {
        if (guard)
            setBusy(false);
        throw;
    }
    // After success or destruction there is nothing to reset; a failed or declined prompt
    // re-enables the entry.
    if (!guard || passed)
        co_return;
    setBusy(false);
}
