#pragma once

#include <QString>

// Opens the run's diagnostics log in the app-data folder's "logs" folder and writes what
// support asks first: that the program started, its version and the platform it runs on.
void startDiagnosticsLog(const QString &appDataFolder);
