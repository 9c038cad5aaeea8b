#pragma once

// The platform's per-user store for small secrets. A key that was never written, or was
// deleted, reads as none (not as the empty text). Failures of the store throw.

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class SecureStorage {
public:
    virtual ~SecureStorage() = default;

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Replaces any earlier value.
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};
