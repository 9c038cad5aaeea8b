/*
 * Typed reads of the store's fixed configuration map; each getter looks the key up once and falls
 * back on its own default.
 */
#include "data/config_store.h"

QString ConfigStore::getString(const QString &key, const QString &fallback) const {
    const auto found = m_entries.constFind(key);
    return found == m_entries.cend() ? fallback : *found;
}

int ConfigStore::getInt(const QString &key) const {
    bool ok = false;
    const int value = m_entries.value(key).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool ConfigStore::getBool(const QString &key, bool def) const {
    const auto found = m_entries.constFind(key);
    if (found == m_entries.cend())
        return def;
    const QString value = found->trimmed().toLower();
    // Only these two spellings count as true, so "yes" or "on" give false.
    return value == QLatin1String("1") || value == QLatin1String("true");
}
