#pragma once

// Where the app talks to and keeps its files, as the settings show it.

#include "platform/providers/providers.h"

#include <QString>

struct AppStorageInfo {
    QString portalUrl;
    QString documentsFolder;
    QString databaseFileName;
};

extern const FutureProvider<AppStorageInfo> appStorageInfoProvider;

// The program's version as the settings show it, from the build; tests override it.
extern const Provider<QString> appVersionProvider;

// "9.0.11 (Build 52)", or the version alone without a build number.
QString appVersionText(const QString &version, const QString &buildNumber);

// Whether the user may send a test error: the user name contains the marker, case ignored. An
// empty marker makes nobody one.
bool isDiagnosticUser(const QString &username, const QString &marker);
