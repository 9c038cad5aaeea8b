/*
 * Tests AppDatabase's config table against a real SQLite file in a temporary folder: empty values
 * versus absent keys, overwriting, replacing the server entries with rollback on failure, the
 * scope constraint, call order, bound keys, Unix file permissions, and a path that cannot be
 * created. Each operation returns a task that runTask drives to completion. rawExec opens a second
 * plain sqlite3 connection to alter the file behind the app's back.
 */
#include "data/app_database.h"

#include "support/run_task.h"
#include "support/temp_folder.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

using testing_support::runTask;

namespace {

class AppDatabaseTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // Declared after folder, so the folder exists when the path is built from it; each test starts
    // with no database file.
    QString path = folder.filePath(AppDatabase::fileName);
};

// Runs a statement on a second connection to the same file, as a stranger to the app would.
int rawExec(const QString &path, const char *sql) {
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // The result code is returned so tests can tell whether a statement was refused (SQLITE_OK on
    // success).
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return result;
}

} // namespace

TEST_F(AppDatabaseTest, AbsentKeyIsNoneAndEmptyValueIsEmpty) {
    AppDatabase db(path);
    EXPECT_EQ(runTask(db.getConfig("login.username")), std::nullopt);
    runTask(db.setConfig("login.username", ""));
    EXPECT_EQ(runTask(db.getConfig("login.username")), std::optional<QString>(""));
}

TEST_F(AppDatabaseTest, StoringAKeyTwiceLeavesOneRowWithTheSecondValue) {
    {
        AppDatabase db(path);
        runTask(db.setConfig("app.locale", "de"));
        runTask(db.setConfig("app.locale", "en"));
        EXPECT_EQ(runTask(db.getAllConfig()), (QMap<QString, QString>{{"app.locale", "en"}}));
    }
    // The values survive closing and reopening the file.
    AppDatabase reopened(path);
    EXPECT_EQ(runTask(reopened.getConfig("app.locale")), std::optional<QString>("en"));
}

TEST_F(AppDatabaseTest, ReplacingTheServerEntriesRemovesThemInAnyCaseAndKeepsTheOthers) {
    AppDatabase db(path);
    runTask(db.setConfig("zr.zrwkp.planotime.allownew", "1"));
    runTask(db.setConfig("zr.ZRWKP.Upper", "x"));
    runTask(db.setConfig("ZR.shouted", "x"));
    runTask(db.setConfig("zrx.near", "x"));
    runTask(db.setConfig("applock.enabled", "1"));
    // Server entries are those whose key starts with zr. in any letter case: zr.ZRWKP.Upper and
    // ZR.shouted go, while zrx.near stays because the dot belongs to the prefix.
    runTask(db.replaceServerConfig({{"zr.zrwkp.new", "2"}}));
    EXPECT_EQ(runTask(db.getAllConfig()),
              (QMap<QString, QString>{{"zr.zrwkp.new", "2"}, {"zrx.near", "x"}, {"applock.enabled", "1"}}));
}

TEST_F(AppDatabaseTest, AReplacementThatFailsHalfWayLeavesTheOldServerEntries) {
    const QMap<QString, QString> old{{"zr.zrwkp.a", "old"}, {"zr.zrwkp.b", "old"}, {"app.locale", "de"}};
    AppDatabase db(path);
    runTask(db.replaceServerConfig({{"zr.zrwkp.a", "old"}, {"zr.zrwkp.b", "old"}}));
    runTask(db.setConfig("app.locale", "de"));
    // The second of three rows cannot be stored: the delete and the first row are already done.
    ASSERT_EQ(rawExec(path, "CREATE TRIGGER refuse_b BEFORE INSERT ON config_entries "
                            "WHEN NEW.config_key = 'zr.zrwkp.b' BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              SQLITE_OK);

    // The trigger lets zr.zrwkp.a be written and aborts on b, so the earlier delete and write must
    // be rolled back for the old a and b to come back.
    EXPECT_THROW(runTask(db.replaceServerConfig({{"zr.zrwkp.a", "new"}, {"zr.zrwkp.b", "new"}, {"zr.zrwkp.c", "new"}})),
                 DatabaseException);

    // old also holds app.locale, so the comparison checks that the failed replacement touched
    // nothing outside the server entries.
    EXPECT_EQ(runTask(db.getAllConfig()), old);
    // The connection is usable afterwards: no transaction is left open.
    runTask(db.setConfig("app.locale", "en"));
    AppDatabase reopened(path);
    EXPECT_EQ(runTask(reopened.getConfig("app.locale")), std::optional<QString>("en"));
}

TEST_F(AppDatabaseTest, TableRefusesScopesOtherThanZeroAndOneAndKeepsOtherScopesApart) {
    AppDatabase db(path);
    runTask(db.setConfig("app.locale", "de"));
    // Scope 2 is refused by the table itself. A row with the same key at scope 0 is accepted, yet
    // the app still reads de and sees a single entry, so it reads only its own scope.
    EXPECT_NE(rawExec(path, "INSERT INTO config_entries VALUES ('k', 2, 'v')"), SQLITE_OK);
    EXPECT_EQ(rawExec(path, "INSERT INTO config_entries VALUES ('app.locale', 0, 'local')"), SQLITE_OK);
    EXPECT_EQ(runTask(db.getConfig("app.locale")), std::optional<QString>("de"));
    EXPECT_EQ(runTask(db.getAllConfig()).size(), 1);
}

TEST_F(AppDatabaseTest, OperationsRunInCallOrder) {
    AppDatabase db(path);
    // Not awaited in between: the queue alone keeps the order.
    auto first = db.setConfig("k", "1");
    auto second = db.setConfig("k", "2");
    auto read = db.getConfig("k");
    // Only the read is driven, yet it sees 2, so the two earlier writes ran ahead of it without
    // being awaited.
    EXPECT_EQ(runTask(std::move(read)), std::optional<QString>("2"));
}

TEST_F(AppDatabaseTest, KeysAreDataNeverSql) {
    AppDatabase db(path);
    const QString hostile = "x'); DROP TABLE config_entries; --";
    // The key is stored and read back unchanged and the table survives, so it is bound as a value.
    runTask(db.setConfig(hostile, "v"));
    EXPECT_EQ(runTask(db.getConfig(hostile)), std::optional<QString>("v"));
}

#ifdef Q_OS_UNIX
TEST_F(AppDatabaseTest, OnlyTheUserMayReadTheFileNewOrFromAnEarlierRun) {
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions userFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    {
        AppDatabase db(path);
        runTask(db.setConfig("k", "v"));
    }
    // Qt's per-user bits mirror the owner's on Unix and are masked out; what remains must be owner
    // read and write only.
    EXPECT_EQ(QFile::permissions(path) & ~userFlags, ownerOnly);

    // Widening the file to group and others checks that opening a file from an earlier run narrows
    // it again.
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    AppDatabase reopened(path);
    EXPECT_EQ(runTask(reopened.getConfig("k")), std::optional<QString>("v"));
    EXPECT_EQ(QFile::permissions(path) & ~userFlags, ownerOnly);
}
#endif

TEST_F(AppDatabaseTest, FileThatCannotBeCreatedFailsTheOperation) {
    // A regular file where the folder should be: fails even for root.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppDatabase db(folder.filePath("blocker/brantel_mobile.sqlite"));
    // Construction does not fail; the failure surfaces on the first operation as a
    // DatabaseException.
    EXPECT_THROW(runTask(db.getConfig("k")), DatabaseException);
}
