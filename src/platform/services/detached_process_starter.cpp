/*
 * Starts the program with QProcess::startDetached and returns whether that succeeded.
 */
#include "platform/services/detached_process_starter.h"

#include <QProcess>

bool DetachedProcessStarter::start(const QString &program, const QStringList &arguments) {
    return QProcess::startDetached(program, arguments);
}
