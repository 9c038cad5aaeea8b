#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace planocloud::store {

struct Blob {
    std::string bytes;
};

// A value bound to a statement parameter. Everything outside text goes in as a parameter,
// never into the SQL text.
class Value {
public:
    Value(std::nullptr_t) : m_value(nullptr) {}
    Value(int v) : m_value(static_cast<std::int64_t>(v)) {}
    Value(long v) : m_value(static_cast<std::int64_t>(v)) {}
    Value(long long v) : m_value(static_cast<std::int64_t>(v)) {}
    Value(bool v) : m_value(static_cast<std::int64_t>(v ? 1 : 0)) {}
    Value(double v) : m_value(v) {}
    Value(const char *v) : m_value(std::string(v)) {}
    Value(std::string v) : m_value(std::move(v)) {}
    Value(std::string_view v) : m_value(std::string(v)) {}
    Value(Blob v) : m_value(std::move(v)) {}

    const auto &variant() const { return m_value; }

private:
    std::variant<std::nullptr_t, std::int64_t, double, std::string, Blob> m_value;
};

using Params = std::vector<Value>;

class Row {
public:
    explicit Row(sqlite3_stmt *statement) : m_statement(statement) {}
    std::string text(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt *m_statement;
};

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite connection shared by the server's threads. Every call locks it; a caller that
// needs several statements to see one state holds lock() around them.
class Database {
public:
    explicit Database(const std::string &path);  // empty path: in memory
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(m_mutex); }

    void script(const std::string &sql);  // several statements without parameters
    int execute(std::string_view sql, const Params &params = {});
    void query(std::string_view sql, const Params &params, const std::function<void(const Row &)> &onRow);
    std::int64_t lastInsertId();
    // The first column of the first row; the fallback when there is no row.
    std::int64_t scalarInt(std::string_view sql, const Params &params, std::int64_t fallback = 0);
    std::string scalarText(std::string_view sql, const Params &params, const std::string &fallback = {});
    bool exists(std::string_view sql, const Params &params);

    // Runs the function inside one transaction; rolls back when it throws.
    void transaction(const std::function<void()> &work);

private:
    sqlite3_stmt *prepare(std::string_view sql, const Params &params);

    sqlite3 *m_db = nullptr;
    std::recursive_mutex m_mutex;
};

} // namespace planocloud::store
