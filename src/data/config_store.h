#pragma once

// A snapshot of every configuration entry, taken when the store is built. It never changes; a
// fresh one is built after each configuration download.

#include <QMap>
#include <QString>

class ConfigStore {
public:
    ConfigStore() = default;
    explicit ConfigStore(QMap<QString, QString> entries) : m_entries(std::move(entries)) {}

    // The stored value (a stored empty text stays empty), or `fallback` when the key is absent.
    QString getString(const QString &key, const QString &fallback = QString()) const;
    // The value, trimmed, as a decimal integer; 0 when absent or not a number.
    int getInt(const QString &key) const;
    // `def` when the key is absent; otherwise true exactly for "1" or "true" (trimmed, any case).
    bool getBool(const QString &key, bool def = false) const;

    const QMap<QString, QString> &entries() const { return m_entries; }

private:
    QMap<QString, QString> m_entries;
};
