/*
 * Stores key-value configuration in one SQLite file that is opened lazily on a SerialWorker
 * thread. Each public operation captures the shared Connection and runs as a single job on the
 * worker. Statements therefore run in call order, and the connection is used on one thread only.
 * Connection::open creates the file owner-only, opens it, creates the table and stamps the schema
 * version. Statement and execute turn every SQLite error into a DatabaseException, which the task
 * carries to the caller.
 */
#include "data/app_database.h"

#include "infrastructure/storage/windows_app_storage.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sqlite3.h>

#include <mutex>

namespace {

// call_once makes the assignment happen once per process, even when several databases open at the
// same time.
void setTemporaryFolderOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        // SQLite's own default is unsuitable on Windows; it must be set before any connection.
        const QByteArray folder = QDir::toNativeSeparators(QDir::tempPath()).toUtf8();
        // sqlite3_mprintf allocates with SQLite's allocator, and the string stays set for the life
        // of the process.
        sqlite3_temp_directory = sqlite3_mprintf("%s", folder.constData());
    });
}

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3 *db, const char *sql) : m_db(db) {
        // When prepare fails, SQLite leaves the statement null, so throwing from the constructor
        // leaks nothing even though the destructor does not run.
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed
        // when bind returns.
        if (sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            fail();
    }
    // True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        // Any result other than a row or done, such as busy or a constraint error, throws.
        if (result != SQLITE_DONE)
            fail();
        return false;
    }
    QString text(int column) const {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        // The length comes from column_bytes, so embedded zeros are kept; a NULL column gives an
        // empty string.
        return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
    }

private:
    // The message is the one for the connection's most recent error, that is, the call that just
    // failed.
    [[noreturn]] void fail() const { throw DatabaseException(sqlite3_errmsg(m_db)); }

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

void execute(sqlite3 *db, const char *sql) {
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // sqlite3_exec may leave message null, so the connection's error text is used instead; the
        // text is copied before it is freed.
        const std::string reason = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw DatabaseException(reason);
    }
}

// is_global is part of the key, so one key can hold a global and a non-global row; every query
// below touches only global rows.
constexpr const char *createTable = R"sql(
CREATE TABLE IF NOT EXISTS config_entries (
  config_key TEXT NOT NULL,
  is_global INTEGER NOT NULL DEFAULT 1 CHECK (is_global IN (0, 1)),
  value TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (config_key, is_global)
))sql";

// The file holds the user's data: only the user may read it. Created that way before SQLite opens
// it, since SQLite gives its journal the file's own permissions; an older file is narrowed.
void appDatabaseMakePrivate(const QString &file) {
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile database(file);
    // A new file is created empty with owner-only permissions. A failed open is not reported here,
    // and SQLite's own open runs next.
    if (!database.exists()) {
        if (database.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            database.close();
        return;
    }
    // An existing file is narrowed on every open, and a failure to do so is ignored.
    QFile::setPermissions(file, ownerOnly);
}

} // namespace

struct AppDatabase::Connection {
    explicit Connection(std::function<QString()> locate) : locateFile(std::move(locate)) {}
    ~Connection() { sqlite3_close_v2(db); }

    // Opens the file and creates the table on first use.
    sqlite3 *open() {
        // Later calls reuse the connection. A failed open leaves db null, so the next operation
        // tries again.
        if (db)
            return db;
        setTemporaryFolderOnce();
        const QString file = locateFile();
        appDatabaseMakePrivate(file);
        const QByteArray path = QDir::toNativeSeparators(file).toUtf8();
        sqlite3 *opened = nullptr;
        const int result = sqlite3_open_v2(path.constData(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
        if (result != SQLITE_OK) {
            // When SQLite allocated no handle, only the result code can be described.
            const std::string reason = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(result);
            sqlite3_close_v2(opened);
            throw DatabaseException("The database \"" + path.toStdString() + "\" could not be opened: " + reason);
        }
        try {
            execute(opened, createTable);
            Statement version(opened, "PRAGMA user_version");
            // A version of 0 marks a fresh or unstamped file; a file that already has a version
            // keeps it.
            if (version.step() && version.text(0).toInt() == 0)
                execute(opened, ("PRAGMA user_version = " + std::to_string(schemaVersion)).c_str());
        } catch (...) {
            sqlite3_close_v2(opened);
            throw;
        }
        db = opened;
        return db;
    }

    std::function<QString()> locateFile;
    sqlite3 *db = nullptr;
};

// Construction does not touch the file; only the first operation does.
AppDatabase::AppDatabase(std::function<QString()> locateFile)
    : m_connection(std::make_shared<Connection>(std::move(locateFile))), m_worker(QStringLiteral("AppDatabase")) {}

AppDatabase::AppDatabase(const QString &filePath) : AppDatabase([filePath] { return filePath; }) {}

std::shared_ptr<AppDatabase> AppDatabase::inAppDataFolder() {
    return std::make_shared<AppDatabase>(
        [] { return QDir(WindowsAppStorage::instance().appDataFolder()).filePath(QString::fromLatin1(fileName)); });
}

AppDatabase::~AppDatabase() {
    // The connection must close on the thread that used it, after every queued statement.
    auto connection = std::move(m_connection);
    // The connection is released as a worker job, after any statements already queued; if a
    // pending job still holds a copy, the last holder closes it.
    m_worker.run([connection = std::move(connection)]() mutable { connection.reset(); });
}

QCoro::Task<std::optional<QString>> AppDatabase::getConfig(QString key) {
    return m_worker.run([connection = m_connection, key]() -> std::optional<QString> {
        // When no row matches, the result is an empty optional, which is distinct from a stored
        // empty value.
        Statement select(connection->open(), "SELECT value FROM config_entries WHERE config_key = ?1 AND is_global = 1");
        select.bind(1, key);
        if (!select.step())
            return std::nullopt;
        return select.text(0);
    });
}

QCoro::Task<> AppDatabase::setConfig(QString key, QString value) {
    return m_worker.run([connection = m_connection, key, value] {
        // When the key already exists as a global row, its value is updated in place.
        Statement upsert(connection->open(),
                         "INSERT INTO config_entries (config_key, is_global, value) VALUES (?1, 1, ?2) "
                         "ON CONFLICT (config_key, is_global) DO UPDATE SET value = excluded.value");
        upsert.bind(1, key);
        upsert.bind(2, value);
        upsert.step();
    });
}

QCoro::Task<> AppDatabase::replaceServerConfig(QMap<QString, QString> entries) {
    return m_worker.run([connection = m_connection, entries = std::move(entries)] {
        sqlite3 *db = connection->open();
        // IMMEDIATE takes the write lock at once, so no other writer can interleave between the
        // delete and the inserts.
        execute(db, "BEGIN IMMEDIATE");
        try {
            // SQLite's LIKE ignores ASCII case by default, so "ZR.x" is removed as well as "zr.x".
            Statement remove(db, "DELETE FROM config_entries WHERE config_key LIKE 'zr.%' AND is_global = 1");
            remove.step();
            for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
                Statement insert(db, "INSERT INTO config_entries (config_key, is_global, value) VALUES (?1, 1, ?2) "
                                     "ON CONFLICT (config_key, is_global) DO UPDATE SET value = excluded.value");
                insert.bind(1, entry.key());
                insert.bind(2, entry.value());
                insert.step();
            }
            execute(db, "COMMIT");
        } catch (...) {
            // The rollback's own result is ignored, and the original exception is rethrown.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    });
}

QCoro::Task<QMap<QString, QString>> AppDatabase::getAllConfig() {
    return m_worker.run([connection = m_connection] {
        Statement select(connection->open(), "SELECT config_key, value FROM config_entries WHERE is_global = 1");
        QMap<QString, QString> entries;
        // Rows arrive in no set order; the QMap sorts them by key.
        while (select.step())
            entries.insert(select.text(0), select.text(1));
        return entries;
    });
}
