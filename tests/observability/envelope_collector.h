/*
 * Acts as a loopback HTTP endpoint. The server listens on a local port chosen at listen time, dsn
 * builds a key and path that point at it, and serve parses each connected socket as data arrives.
 * Parsed envelopes pile up in envelopes, which tests read after waitFor or settle; both run the
 * event loop, and no socket is served without it.
 */
#pragma once

// A tiny loopback stand-in for the error-report endpoint: keeps every envelope it receives,
// split into its event payloads, and answers 200.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// One received request: target is the request path, auth and contentType hold the headers of those
// names, and itemType and payload come from the envelope's first item.
struct CollectedEnvelope {
    QByteArray target;
    QByteArray auth;
    QByteArray contentType;
    QByteArray body;
    QByteArray itemType;
    QJsonObject payload;
};

class EnvelopeCollector : public QObject {
public:
    EnvelopeCollector() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Parenting to the collector frees the socket along with it.
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QString dsn(const QString &project = QStringLiteral("42")) const {
        return QStringLiteral("http://publickey@127.0.0.1:%1/sentry/%2")
            .arg(m_server.serverPort())
            .arg(project);
    }

    // Processes events until `count` envelopes arrived or the time is up; true when they did.
    bool waitFor(qsizetype count, int timeoutMs = 10000) const {
        QDeadlineTimer deadline(timeoutMs);
        while (envelopes.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return envelopes.size() >= count;
    }

    // Gives reports that should not come the time to arrive anyway.
    void settle(int ms = 300) const { waitFor(envelopes.size() + 1, ms); }

    QList<CollectedEnvelope> envelopes;

private:
    void serve(QTcpSocket *socket) {
        // Data is kept per socket until a whole request is there, because a request can arrive
        // over several readyRead signals.
        QByteArray &buffer = m_buffers[socket];
        buffer.append(socket->readAll());
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        // Without the blank line that ends the headers, wait for more data.
        if (headerEnd < 0)
            return;
        CollectedEnvelope envelope;
        qsizetype length = 0;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // The request line is "METHOD target version", so the second word is the path.
        envelope.target = lines.value(0).split(' ').value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Header names are lowercased, so matching does not depend on how the client writes
            // them.
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "x-sentry-auth")
                envelope.auth = value;
            else if (name == "content-type")
                envelope.contentType = value;
        }
        // The body starts after the four bytes of CRLF CRLF; if fewer than content-length of them
        // have come, wait.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        envelope.body = buffer.mid(headerEnd + 4, length);
        // Only the served request is removed, so bytes of a following one stay buffered.
        buffer.remove(0, headerEnd + 4 + length);
        // An envelope is newline-separated: the envelope header, then an item header naming the
        // type, then that item's JSON payload. value gives an empty array for missing lines, so a
        // short body yields an empty payload.
        const QList<QByteArray> parts = envelope.body.split('\n');
        envelope.itemType =
            QJsonDocument::fromJson(parts.value(1)).object().value("type").toString().toUtf8();
        envelope.payload = QJsonDocument::fromJson(parts.value(2)).object();
        envelopes.append(envelope);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
