#pragma once

#include "platform/services/secure_storage.h"

#include <stdexcept>

// The device's own store for the current user: the Secret Service (through qtkeychain) on
// Linux, the Credential Manager (generic credentials named "<app>/<key>") on Windows.
class DeviceSecureStorage final : public SecureStorage {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    static constexpr const char *serviceName = "Brantel Mobile Vavuvizud";
};

// A failure of the platform's store, with its own message.
class SecureStorageException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
