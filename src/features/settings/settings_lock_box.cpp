/*
 * A settings box for the app lock: an on/off switch and, while the lock is on, a PIN button, a
 * delay dropdown and a biometrics switch. A note replaces biometrics when the device lacks them.
 * The box keeps its own copy of the stored state, filled by a detached load that starts at
 * construction, and refresh() pushes that copy onto the widgets. Each action starts a detached
 * task that writes through the lock service and only then updates the copy, so the widgets show
 * what was stored. A guard skips member access after an await once the box is gone.
 */
#include "features/settings/settings_lock_box.h"

#include "features/lock/app_lock_controller.h"
#include "features/lock/biometric_service.h"
#include "features/lock/pin_setup.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_switch.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// These are the only delays offered, in minutes. A stored delay outside this list is shown as 0.
const QList<int> kSettingsLockDelays{0, 1, 3, 5};

QString settingsDelayLabel(int minutes) {
    // 0 reads "Immediately"; any other value, such as 3, reads "After 3 minutes".
    if (minutes == 0)
        return SettingsLockBox::tr("Immediately");
    return SettingsLockBox::tr("After %1 minutes").arg(minutes);
}

} // namespace

SettingsLockBox::SettingsLockBox(ProviderContainer &container, QWidget *parent)
    : SettingsLockBox(container, new QWidget, parent) {}

SettingsLockBox::SettingsLockBox(ProviderContainer &container, QWidget *body, QWidget *parent)
    : AppContainerWithTitle(QString(), body, 12, Sizing::content, parent), m_container(container),
      m_lockSwitch(new AppSwitch), m_details(new QWidget), m_pin(new AppSecondaryButton),
      m_delayLabel(new AppText), m_delay(new AppDropdown), m_biometrics(new AppSwitch),
      m_biometricNote(new AppText(QString(), AppTextVariant::light)) {
    setObjectName(QStringLiteral("lockBox"));
    m_lockSwitch->setObjectName(QStringLiteral("lockSwitch"));
    m_pin->setObjectName(QStringLiteral("pinButton"));
    m_delay->setObjectName(QStringLiteral("delayField"));
    m_biometrics->setObjectName(QStringLiteral("biometricSwitch"));
    m_biometricNote->setObjectName(QStringLiteral("biometricNote"));
    m_lockSwitch->setCheckable(true);
    m_biometrics->setCheckable(true);
    m_pin->setIcon(MaterialIcons::password.icon(BrantelColors::accent));
    m_pin->setMaximumWidth(320);

    auto *delayIcon = new QLabel;
    delayIcon->setPixmap(MaterialIcons::timer.icon(BrantelColors::iconGrey).pixmap(20, 20));
    auto *delayRow = new QHBoxLayout;
    delayRow->setContentsMargins(0, 0, 0, 0);
    delayRow->setSpacing(8);
    delayRow->addWidget(delayIcon);
    delayRow->addWidget(m_delayLabel);
    delayRow->addWidget(m_delay, 1);
    auto *biometricIcon = new QLabel;
    biometricIcon->setPixmap(MaterialIcons::fingerprint.icon(BrantelColors::iconGrey).pixmap(20, 20));
    auto *biometricRow = new QHBoxLayout;
    biometricRow->setContentsMargins(0, 0, 0, 0);
    biometricRow->setSpacing(8);
    biometricRow->addWidget(biometricIcon);
    biometricRow->addWidget(m_biometrics, 1);

    auto *details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(10);
    details->addWidget(m_pin);
    details->addLayout(delayRow);
    details->addLayout(biometricRow);
    details->addWidget(m_biometricNote);

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_lockSwitch);
    column->addWidget(m_details);

    // The switches show the stored state; a click asks for the change, which shows once made.
    connect(m_lockSwitch, &AppSwitch::clicked, this, [this](bool on) {
        // refresh first puts the switch back to the stored value, undoing the toggle the click
        // made, until the task has stored the change.
        refresh();
        startDetached(setLockOn(on), QStringLiteral("settings:lock"));
    });
    connect(m_biometrics, &AppSwitch::clicked, this, [this](bool on) {
        refresh();
        startDetached(setBiometricsOn(on), QStringLiteral("settings:biometrics"));
    });
    connect(m_pin, &QPushButton::clicked, this, [this] { startDetached(changePin(), QStringLiteral("settings:pin")); });
    connect(m_delay, &AppDropdown::valueChosen, this,
            [this](const QVariant &value) { startDetached(setDelay(value.toInt()), QStringLiteral("settings:delay")); });
    retranslateWith(this, [this] { retranslate(); });
    // Load starts last, once every widget and connection exists, because it ends in refresh.
    startDetached(load(), QStringLiteral("settings:lockload"));
}

QString SettingsLockBox::biometricNote() const {
    // isVisibleTo(this) is used so the answer holds even while the box itself is not on screen.
    return m_biometricNote->isVisibleTo(this) ? m_biometricNote->text() : QString();
}

QCoro::Task<> SettingsLockBox::load() {
    ObjectGuard guard(this);
    const std::shared_ptr<AppLockService> service = m_container.read(appLockServiceProvider);
    const std::shared_ptr<BiometricService> biometrics = m_container.read(biometricServiceProvider);
    bool enabled = false;
    bool biometricsEnabled = false;
    int delay = 0;
    bool available = false;
    // If a read throws, the values not yet read keep their defaults, off and 0, and the box still
    // leaves loading.
    try {
        enabled = co_await service->isEnabled();
        biometricsEnabled = co_await service->isBiometricEnabled();
        delay = co_await service->lockDelayMinutes();
    } catch (...) {
        if (guard)
            AppSnackbar::show(this, tr("The app lock settings could not be read."));
    }
    available = co_await biometrics->isAvailable();
    // The box may have been destroyed during the awaits, so members are touched only while it
    // still exists.
    if (!guard)
        co_return;
    m_enabled = enabled;
    m_biometricsEnabled = biometricsEnabled;
    // A stored delay not in the list, such as 10, becomes 0.
    m_delayMinutes = kSettingsLockDelays.contains(delay) ? delay : 0;
    m_biometricsAvailable = available;
    m_loading = false;
    refresh();
}

void SettingsLockBox::refresh() {
    // Only the lock switch is disabled while loading. The details are shown only while the lock is
    // stored as on.
    m_lockSwitch->setEnabled(!m_loading);
    m_lockSwitch->setChecked(m_enabled);
    m_details->setVisible(m_enabled);
    m_delay->setValue(QVariant(m_delayMinutes));
    // Biometrics shows as on only when both enabled and available. When unavailable, the switch is
    // disabled and the note is shown.
    m_biometrics->setChecked(m_biometricsEnabled && m_biometricsAvailable);
    m_biometrics->setEnabled(m_biometricsAvailable);
    m_biometricNote->setVisible(!m_biometricsAvailable);
}

void SettingsLockBox::retranslate() {
    setTitle(tr("App Lock"));
    m_lockSwitch->setLabel(tr("Enable App Lock"));
    m_pin->setLabel(tr("Set / Change PIN"));
    m_delayLabel->setText(tr("Ask for PIN"));
    m_delay->setLabel(tr("Ask for PIN"));
    // The choices are rebuilt on each language change so their labels follow it. The refresh below
    // then reselects the stored delay.
    m_delay->setChoices(kSettingsLockDelays, [](int minutes) { return settingsDelayLabel(minutes); });
    m_biometrics->setLabel(tr("Use biometrics"));
    m_biometricNote->setText(tr("Biometrics is not available on this device."));
    DebugName::set(m_pin, debugLabel("AppSecondaryButton", m_pin->text()));
    refresh();
}

void SettingsLockBox::saveFailed() { AppSnackbar::show(this, tr("Save failed.")); }

QCoro::Task<> SettingsLockBox::setLockOn(bool on) {
    // Nothing happens while loading or when on already matches the stored flag.
    if (m_loading || on == m_enabled)
        co_return;
    ObjectGuard guard(this);
    // A local reference keeps the container usable after the awaits without going through this.
    ProviderContainer &container = m_container;
    try {
        if (on) {
            // Switching on runs the PIN prompt and the enabling. m_enabled becomes true only when
            // that reports success, so a declined prompt leaves the lock off.
            const bool set = co_await promptAndEnableAppLock(this, container);
            if (guard && set)
                m_enabled = true;
        } else {
            const std::shared_ptr<AppLockController> controller = container.read(appLockProvider.notifier());
            // Off is stored first; then the controller re-evaluates the lock with the new setting.
            co_await controller->service()->setEnabled(false);
            if (guard)
                m_enabled = false;
            co_await controller->evaluate();
        }
    } catch (...) {
        if (guard)
            saveFailed();
    }
    // refresh runs after success and failure alike, so the switch always ends on the stored state.
    if (guard)
        refresh();
}

QCoro::Task<> SettingsLockBox::changePin() {
    ObjectGuard guard(this);
    // A cancelled prompt yields no PIN, and nothing is stored.
    const std::optional<QString> pin = co_await promptNewPin(this);
    if (!guard || !pin)
        co_return;
    try {
        co_await m_container.read(appLockServiceProvider)->setPin(*pin);
    } catch (...) {
        if (guard)
            saveFailed();
    }
}

QCoro::Task<> SettingsLockBox::setDelay(int minutes) {
    ObjectGuard guard(this);
    // The copy takes the new value before the write. No refresh follows, since the dropdown
    // already shows the choice.
    m_delayMinutes = minutes;
    try {
        co_await m_container.read(appLockServiceProvider)->setLockDelayMinutes(minutes);
    } catch (...) {
        if (guard)
            saveFailed();
    }
}

QCoro::Task<> SettingsLockBox::setBiometricsOn(bool on) {
    // Nothing happens when the device offers no biometrics; refresh keeps the switch disabled
    // then.
    if (!m_biometricsAvailable)
        co_return;
    ObjectGuard guard(this);
    try {
        co_await m_container.read(appLockServiceProvider)->setBiometricEnabled(on);
        // m_biometricsEnabled changes only after the write succeeds.
        if (guard)
            m_biometricsEnabled = on;
    } catch (...) {
        if (guard)
            saveFailed();
    }
    if (guard)
        refresh();
}
