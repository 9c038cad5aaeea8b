#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// A sample message from tests/infrastructure/utils/messages (also the fuzzers' seed corpus).
inline QString codecMessage(const QString &name) {
    QFile file(QStringLiteral(":/codec/messages/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing sample message " << name.toStdString();
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}
