/*
 * A settings box with a check box for staying in the notification area and a button that opens the
 * log folder. The check box shows the stored flag through a watch on its provider. A click saves
 * through the flag's notifier in a detached task, and the check box then shows whatever the watch
 * reports. A failed save or a folder that will not open shows a snackbar.
 */
#include "features/settings/settings_desktop_box.h"

#include "data/preference_flag.h"
#include "infrastructure/files/open_bytes_file.h"
#include "infrastructure/files/open_log_folder.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

// Delegates with a new body widget, so the same body is given to the base container and laid out
// by the private constructor.
SettingsDesktopBox::SettingsDesktopBox(ProviderContainer &container, QWidget *parent)
    : SettingsDesktopBox(container, new QWidget, parent) {}

SettingsDesktopBox::SettingsDesktopBox(ProviderContainer &container, QWidget *body, QWidget *parent)
    : AppContainerWithTitle(QString(), body, 12, Sizing::content, parent), m_container(container),
      m_keepRunning(new QCheckBox), m_logFolder(new AppSecondaryButton) {
    setObjectName(QStringLiteral("desktopBox"));
    m_keepRunning->setObjectName(QStringLiteral("keepRunningBox"));
    m_logFolder->setObjectName(QStringLiteral("logFolderButton"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(m_logFolder);
    buttonRow->addStretch(1);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(m_keepRunning);
    column->addLayout(buttonRow);

    container.watch(this, keepInNotificationAreaProvider, [this](const bool &on) { m_keepRunning->setChecked(on); });
    // QAbstractButton emits clicked only on user action, not on setChecked. So an update from the
    // watch never starts a save.
    connect(m_keepRunning, &QCheckBox::clicked, this,
            [this](bool on) { startDetached(store(on), QStringLiteral("settings:keepRunning")); });
    connect(m_logFolder, &QPushButton::clicked, this, &SettingsDesktopBox::openLogs);
    retranslateWith(this, [this] { retranslate(); });
}

QCoro::Task<> SettingsDesktopBox::store(bool on) {
    // The guard tells whether the box still exists after the await, so the snackbar is shown only
    // on a live widget.
    ObjectGuard guard(this);
    const std::shared_ptr<PreferenceFlag> flag = m_container.read(keepInNotificationAreaProvider.notifier());
    try {
        co_await flag->set(on);
    } catch (...) {
        if (guard)
            AppSnackbar::show(this, tr("Save failed."));
    }
}

void SettingsDesktopBox::openLogs() {
    // openLogFolder reports failure by returning false, and that is the only case that shows the
    // snackbar.
    if (!openLogFolder(*installedFileOpener()))
        AppSnackbar::show(this, tr("The log folder could not be opened."));
}

// Run through retranslateWith at start and on each language change, so the title and both labels
// follow the active language.
void SettingsDesktopBox::retranslate() {
    setTitle(tr("Program"));
    m_keepRunning->setText(tr("Keep running in the notification area when closed"));
    m_logFolder->setLabel(tr("Open log folder"));
}
