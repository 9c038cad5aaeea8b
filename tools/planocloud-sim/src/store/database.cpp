/*
 * Wraps one SQLite connection behind a recursive mutex. prepare() compiles a statement and binds a
 * parameter list. execute(), query() and the scalar helpers step that statement under the lock.
 * transaction() brackets a function with BEGIN and COMMIT or ROLLBACK. A Row reads the current row
 * and is valid only inside the query callback; open, prepare, bind and step failures throw
 * DatabaseError.
 */
#include "store/database.h"

#include <sqlite3.h>

#include <memory>

namespace planocloud::store {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

} // namespace

std::string Row::text(int column) const {
    // Read as a blob so the bytes come back unchanged; a NULL or zero-length value gives "".
    const auto *data = sqlite3_column_blob(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return data ? std::string(static_cast<const char *>(data), static_cast<std::size_t>(size)) : std::string();
}

std::int64_t Row::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double Row::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

bool Row::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

Database::Database(const std::string &path) {
    const std::string name = path.empty() ? ":memory:" : path;
    if (sqlite3_open_v2(name.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        // A failed open can still yield a handle, which must be closed.
        sqlite3_close(m_db);
        throw DatabaseError("cannot open database " + name + ": " + message);
    }
    // Waits up to 5000 ms on a locked database before failing as busy.
    sqlite3_busy_timeout(m_db, 5000);
    script("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;");
}

Database::~Database() {
    sqlite3_close(m_db);
}

void Database::script(const std::string &sql) {
    auto guard = lock();
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

// Takes no lock; callers hold it. Only the first statement in sql is compiled. Parameters bind to
// positions 1, 2 and so on in list order. On a bind failure the wrapper finalizes the statement,
// and release() hands it over only on success.
sqlite3_stmt *Database::prepare(std::string_view sql, const Params &params) {
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw DatabaseError(std::string(sqlite3_errmsg(m_db)) + " in: " + std::string(sql));
    Statement statement(raw);
    int index = 1;
    for (const Value &param : params) {
        int rc = SQLITE_OK;
        std::visit(
            [&](const auto &v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>)
                    rc = sqlite3_bind_null(raw, index);
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    rc = sqlite3_bind_int64(raw, index, v);
                else if constexpr (std::is_same_v<T, double>)
                    rc = sqlite3_bind_double(raw, index, v);
                else if constexpr (std::is_same_v<T, std::string>)
                    rc = sqlite3_bind_text(raw, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                else
                    rc = sqlite3_bind_blob(raw, index, v.bytes.data(), static_cast<int>(v.bytes.size()),
                                           SQLITE_TRANSIENT);
            },
            param.variant());
        if (rc != SQLITE_OK)
            throw DatabaseError(sqlite3_errmsg(m_db));
        ++index;
    }
    return statement.release();
}

int Database::execute(std::string_view sql, const Params &params) {
    auto guard = lock();
    Statement statement(prepare(sql, params));
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw DatabaseError(std::string(sqlite3_errmsg(m_db)) + " in: " + std::string(sql));
    return sqlite3_changes(m_db);
}

void Database::query(std::string_view sql, const Params &params, const std::function<void(const Row &)> &onRow) {
    // The lock is held during callbacks; being recursive, it lets a callback call other methods on
    // the same thread.
    auto guard = lock();
    Statement statement(prepare(sql, params));
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        onRow(Row(statement.get()));
    if (rc != SQLITE_DONE)
        throw DatabaseError(std::string(sqlite3_errmsg(m_db)) + " in: " + std::string(sql));
}

std::int64_t Database::lastInsertId() {
    auto guard = lock();
    return sqlite3_last_insert_rowid(m_db);
}

std::int64_t Database::scalarInt(std::string_view sql, const Params &params, std::int64_t fallback) {
    std::int64_t result = fallback;
    bool first = true;
    query(sql, params, [&](const Row &row) {
        // Only the first row counts, and a NULL there keeps the fallback; later rows are stepped
        // but ignored.
        if (first && !row.isNull(0))
            result = row.integer(0);
        first = false;
    });
    return result;
}

std::string Database::scalarText(std::string_view sql, const Params &params, const std::string &fallback) {
    std::string result = fallback;
    bool first = true;
    query(sql, params, [&](const Row &row) {
        if (first && !row.isNull(0))
            result = row.text(0);
        first = false;
    });
    return result;
}

bool Database::exists(std::string_view sql, const Params &params) {
    bool found = false;
    query(sql, params, [&](const Row &) { found = true; });
    return found;
}

void Database::transaction(const std::function<void()> &work) {
    // The lock spans BEGIN to COMMIT, so no other thread's statements join the transaction. SQLite
    // refuses a BEGIN inside an open transaction, so a nested call throws.
    auto guard = lock();
    script("BEGIN");
    try {
        work();
    } catch (...) {
        script("ROLLBACK");
        throw;
    }
    script("COMMIT");
}

} // namespace planocloud::store
