#pragma once

#include "platform/services/process_starter.h"

// Starts programs through QProcess, detached from this process.
class DetachedProcessStarter final : public ProcessStarter {
public:
    bool start(const QString &program, const QStringList &arguments) override;
};
