/*
 * Creates the run's diagnostics log in the "logs" folder of the app-data folder and installs it.
 * It then writes the start line, the version and build from AppConfig, and the OS, CPU
 * architecture and Qt version. AppConfig::init must run first, or the version fields are empty.
 */
#include "app/diagnostics_start.h"

#include "app/app_config.h"
#include "platform/diagnostics/diagnostics_log.h"

#include <QDir>
#include <QSysInfo>
#include <QtGlobal>

#include <memory>

void startDiagnosticsLog(const QString &appDataFolder) {
    auto log = std::make_shared<DiagnosticsLog>(QDir(appDataFolder).filePath(QStringLiteral("logs")));
    installDiagnosticsLog(log);
    log->write(QStringLiteral("start"));
    log->write(QStringLiteral("version %1 (build %2)").arg(AppConfig::version, AppConfig::buildNumber));
    log->write(QStringLiteral("platform %1 %2, Qt %3")
                   .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                        QString::fromLatin1(qVersion())));
}
