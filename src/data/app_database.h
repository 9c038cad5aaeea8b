#pragma once

// The app's one SQLite database with the table "config_entries": downloaded server
// configuration ("zr."), the user's data ("login.") and local preferences. Opened on the first
// operation; every statement runs on the database's own worker thread, in call order.

#include "platform/async/serial_worker.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

struct sqlite3;

class DatabaseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppDatabase {
public:
    static constexpr const char *fileName = "brantel_mobile.sqlite";
    static constexpr int schemaVersion = 1;

    // `locateFile` names the database file; it runs on the first operation, so that a folder
    // that cannot be created fails that operation rather than the construction.
    explicit AppDatabase(std::function<QString()> locateFile);
    explicit AppDatabase(const QString &filePath);
    // The database in the app-data folder.
    static std::shared_ptr<AppDatabase> inAppDataFolder();
    // Waits for queued statements, then closes the connection.
    ~AppDatabase();

    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    QCoro::Task<std::optional<QString>> getConfig(QString key);
    // Inserts the entry, or replaces the value of the existing one.
    QCoro::Task<> setConfig(QString key, QString value);
    // Replaces every server configuration entry (keys beginning with "zr.", in any case) with
    // `entries`, in one transaction: a failure, or a quit, in the middle leaves the old ones.
    QCoro::Task<> replaceServerConfig(QMap<QString, QString> entries);
    QCoro::Task<QMap<QString, QString>> getAllConfig();

private:
    // Lives on the worker thread only.
    struct Connection;

    std::shared_ptr<Connection> m_connection;
    SerialWorker m_worker;
};
