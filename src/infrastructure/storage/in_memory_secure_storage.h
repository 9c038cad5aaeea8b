#pragma once

#include "platform/services/secure_storage.h"

#include <QHash>

// Keeps secrets in memory only: for tests, and for anything that must not touch the user's store.
class InMemorySecureStorage final : public SecureStorage {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        const auto found = m_entries.constFind(key);
        co_return found == m_entries.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    QCoro::Task<> write(QString key, QString value) override {
        m_entries.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override {
        m_entries.remove(key);
        co_return;
    }

private:
    QHash<QString, QString> m_entries;
};
