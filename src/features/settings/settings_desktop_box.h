#pragma once

// The settings of the program on the desktop: whether closing the window keeps it running in the
// notification area, and the diagnostics log's folder for support.

#include "platform/providers/providers.h"

#include "ui_kit/components/app_container_with_title.h"

#include <qcoro/qcorotask.h>

class AppSecondaryButton;
class QCheckBox;

class SettingsDesktopBox : public AppContainerWithTitle {
    Q_OBJECT
public:
    explicit SettingsDesktopBox(ProviderContainer &container, QWidget *parent = nullptr);

    QCheckBox *keepRunningBox() const { return m_keepRunning; }
    AppSecondaryButton *logFolderButton() const { return m_logFolder; }

private:
    SettingsDesktopBox(ProviderContainer &container, QWidget *body, QWidget *parent);

    QCoro::Task<> store(bool on);
    void openLogs();
    void retranslate();

    ProviderContainer &m_container;
    QCheckBox *m_keepRunning;
    AppSecondaryButton *m_logFolder;
};
