#pragma once

// One running program per user. The first start listens under a name of its own user; a later
// start finds it there, lets it take the foreground and asks it to come to the front, and then
// ends. Only processes of the same user can connect, and the one thing a connection can ask for
// is that activation.

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <memory>

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { first, handedOver };

    // The name for the given app-data folder: per user, and apart for a different folder (tests
    // and portable runs keep their own).
    static QString nameFor(const QString &appDataFolder);

    explicit SingleInstance(QString name, QObject *parent = nullptr);

    // Becomes the listening instance, or reaches the one that listens and asks it to come to the
    // front. A name left behind by a crashed run (no one answers there) is taken over. Blocks
    // for at most a few seconds.
    Role claim();

signals:
    // A later start asked this instance to come to the front.
    void activationRequested();

private:
    bool handOver();
    bool listen();
    void answer(QLocalSocket *socket);

    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
};
