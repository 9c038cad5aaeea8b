#pragma once

// The command-line arguments the app was started with, set once at start-up by the app root, and
// the build settings that they (or the environment) may override at run time, so that the demo
// and the tests can point the app at a local test server.

#include <QString>
#include <QStringList>

#include <optional>

class AppArguments {
public:
    static void set(QStringList arguments);
    static QStringList get();

    // The value of the last "--name=value" argument; none when no argument has that name.
    static std::optional<QString> value(const QString &name);
};

// The first of: the argument "--<argumentName>=value", the environment variable (when set and not
// empty), the build's own value.
QString runtimeSetting(const QString &argumentName, const char *environmentVariable, const char *buildValue);
