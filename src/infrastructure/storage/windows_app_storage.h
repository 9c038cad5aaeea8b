#pragma once

#include <QString>

// Decides the folder that holds the app's files (above all the configuration database).
//
// On Windows: %LOCALAPPDATA%\Halvorn IT-Solutions\Brantel Mobile Vavuvizud. Elsewhere the same
// rule with the XDG data home ($XDG_DATA_HOME) in place of LOCALAPPDATA, so that tests and the
// demo confine the app to a folder they choose by setting one variable. When the variable is
// unset or empty, the platform's per-user application-data folder is used instead.
class WindowsAppStorage {
public:
    explicit WindowsAppStorage(QString folderName);

    // Registers the process-wide instance; the app calls it once before anything asks for a path.
    static void install();
    static const WindowsAppStorage &instance();

    // The app-data folder, created with all missing parents. Throws std::runtime_error with the
    // file system's reason when it cannot be created.
    QString appDataFolder() const;

    static constexpr const char *companyFolder = "Halvorn IT-Solutions";
    static constexpr const char *appFolder = "Brantel Mobile Vavuvizud";
    // The environment variable that names the per-user base folder on this platform.
    static const char *baseFolderVariable();

private:
    QString m_folderName;
};
