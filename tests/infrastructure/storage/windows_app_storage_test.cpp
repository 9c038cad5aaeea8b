/*
 * Checks where the per-application data folder is placed and that it is created. Each test points
 * the storage's base environment variable at a temporary folder through ScopedEnv, which restores
 * the variable when the test ends so settings do not leak between tests. The three cases are a set
 * base variable, an empty one that falls back to Qt's per-user location, and a base that names a
 * regular file, where creating the folder must throw a runtime_error.
 */
#include "infrastructure/storage/windows_app_storage.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // Reads the old value and whether the variable was set before overwriting it, because an unset
    // variable and one set to empty are restored differently.
    ScopedEnv(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    // Restores by unsetting when the variable did not exist, so a test never leaves behind an
    // empty variable that was not there before.
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace

TEST(WindowsAppStorage, FolderLiesBelowTheBaseVariableAndIsCreated) {
    testing_support::TempFolder temp;
    ScopedEnv env(WindowsAppStorage::baseFolderVariable(), temp.path().toUtf8());
    const QString folder = WindowsAppStorage(QStringLiteral("Brantel Mobile Vavuvizud")).appDataFolder();
    EXPECT_EQ(folder, QDir(temp.path()).filePath("Halvorn IT-Solutions/Brantel Mobile Vavuvizud"));
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(WindowsAppStorage, EmptyBaseVariableFallsBackToThePerUserFolder) {
    testing_support::TempFolder temp;
    ScopedEnv home("HOME", temp.path().toUtf8());
    // An empty QByteArray sets the variable to an empty value rather than unsetting it; the
    // storage is expected to treat that as absent.
    ScopedEnv env(WindowsAppStorage::baseFolderVariable(), QByteArray());
    // With test mode off, writableLocation gives the ordinary per-user path below the HOME
    // redirected above, which the storage's folder must equal.
    QStandardPaths::setTestModeEnabled(false);
    const QString folder = WindowsAppStorage(QStringLiteral("Brantel Mobile Vavuvizud")).appDataFolder();
    EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(WindowsAppStorage, FolderThatCannotBeCreatedFailsWithTheReason) {
    testing_support::TempFolder temp;
    // A regular file where a parent folder should be: fails even for root.
    QFile blocker(temp.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnv env(WindowsAppStorage::baseFolderVariable(), blocker.fileName().toUtf8());
    EXPECT_THROW(WindowsAppStorage(QStringLiteral("x")).appDataFolder(), std::runtime_error);
}
