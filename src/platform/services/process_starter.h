#pragma once

#include <QString>
#include <QStringList>

// Starts a program without waiting for it. The arguments are passed as they are, one by one;
// there is no shell in between, so no argument can become a command.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // False when the program could not be started.
    virtual bool start(const QString &program, const QStringList &arguments) = 0;
};
