/*
 * Keeps the command-line arguments in one mutex-guarded function-local static, so set and get can
 * be called from any thread. A setting is resolved from a "--name=value" argument first, then the
 * environment, then the built-in value.
 */
#include "infrastructure/network/app_arguments.h"

#include <mutex>

namespace {

struct ArgumentSlot {
    std::mutex mutex;
    QStringList arguments;
};

ArgumentSlot &slot() {
    static ArgumentSlot instance;
    return instance;
}

} // namespace

void AppArguments::set(QStringList arguments) {
    std::lock_guard lock(slot().mutex);
    slot().arguments = std::move(arguments);
}

QStringList AppArguments::get() {
    std::lock_guard lock(slot().mutex);
    return slot().arguments;
}

std::optional<QString> AppArguments::value(const QString &name) {
    const QString prefix = QStringLiteral("--") + name + u'=';
    std::optional<QString> found;
    // get returns a copy, so the lock is not held during the loop. The loop never breaks, so a
    // later duplicate overwrites an earlier one: "--a=1 --a=2" gives "2".
    for (const QString &argument : get()) {
        if (argument.startsWith(prefix))
            found = argument.mid(prefix.size());
    }
    return found;
}

QString runtimeSetting(const QString &argumentName, const char *environmentVariable, const char *buildValue) {
    if (const std::optional<QString> argument = AppArguments::value(argumentName))
        return *argument;
    const QString environment = qEnvironmentVariable(environmentVariable);
    if (!environment.isEmpty())
        return environment;
    return QString::fromUtf8(buildValue);
}
