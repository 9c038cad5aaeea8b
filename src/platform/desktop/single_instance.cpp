/*
 * Decides over a local socket whether this start listens or hands over to a running one. claim
 * first tries to reach a listener, then clears a stale socket and listens, and after a lost race
 * tries the hand-over once more. A hand-over reads the listener's process id line, lets that
 * process take the foreground, sends the activate line and disconnects. The listener writes its id
 * to each connection and signals activation only on that exact line.
 */
#include "platform/desktop/single_instance.h"

#include "platform/desktop/foreground_permission.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

#include <utility>

namespace {

// Bounds each blocking step of a hand-over: connecting, reading the id and writing the request.
constexpr int singleInstanceWaitMs = 2000;
const QByteArray singleInstanceActivate = QByteArrayLiteral("activate\n");

// USERNAME is the Windows variable, USER the usual one elsewhere.
QString singleInstanceUserName() {
    const QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? qEnvironmentVariable("USER") : user;
}

} // namespace

QString SingleInstance::nameFor(const QString &appDataFolder) {
    // cleanPath makes different spellings of one folder, such as one with a trailing slash, give
    // one name.
    const QByteArray key = (singleInstanceUserName() + u'\n' + QDir::cleanPath(appDataFolder)).toUtf8();
    return QStringLiteral("brantel-mobile-vavuvizud-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

SingleInstance::SingleInstance(QString name, QObject *parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::Role SingleInstance::claim() {
    if (handOver())
        return Role::handedOver;
    // Nobody answers under the name: a crashed run may have left its socket behind.
    QLocalServer::removeServer(m_name);
    if (listen())
        return Role::first;
    // Another start won the race in between; it is the running one now.
    return handOver() ? Role::handedOver : Role::first;
}

bool SingleInstance::handOver() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(singleInstanceWaitMs))
        return false;
    // The running instance first names its process, which may then take the foreground.
    if (socket.waitForReadyRead(singleInstanceWaitMs)) {
        bool isNumber = false;
        const qint64 processId = socket.readLine(32).trimmed().toLongLong(&isNumber);
        if (isNumber)
            allowForegroundOf(processId);
    }
    socket.write(singleInstanceActivate);
    socket.waitForBytesWritten(singleInstanceWaitMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several pending connections, hence the loop.
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            answer(socket);
    });
    return true;
}

void SingleInstance::answer(QLocalSocket *socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            // A peer that sends more than one request's worth without a line break is cut off
            // instead of buffered.
            if (socket->bytesAvailable() > singleInstanceActivate.size())
                socket->abort();
            return;
        }
        // Anything but the one request is ignored.
        if (socket->readLine(singleInstanceActivate.size() + 1) == singleInstanceActivate)
            emit activationRequested();
        socket->disconnectFromServer();
    });
    socket->write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    socket->flush();
}
