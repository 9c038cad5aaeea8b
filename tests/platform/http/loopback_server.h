/*
 * Serves the HTTP client tests. LoopbackServer listens on a free local port and collects each
 * connection's bytes in a buffer of its own until a full request has arrived. It then parses the
 * request into a LoopbackRequest kept as lastRequest and replies with the settings in answer as
 * they stand at that moment. Through LoopbackAnswer a test can also hold back a reply entirely,
 * add a Location header or send the body byte by byte on a timer, which provokes redirects, stalls
 * and slow transfers. Sockets are children of the server and trickle timers children of their
 * socket, so each goes with its owner.
 */
#pragma once

// A minimal HTTP/1.1 server on 127.0.0.1 for the client tests: it reads whole requests
// (Content-Length bodies only), remembers the last one and answers with what the test set.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

struct LoopbackRequest {
    QByteArray method;
    QByteArray target;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Names are compared without regard to case and the first match wins; an absent header gives
    // an empty array.
    QByteArray header(const QByteArray &name) const {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

struct LoopbackAnswer {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    // Never answers: the connection stays open and silent.
    bool stall = false;
    // Sends the body one byte per interval instead of at once.
    int trickleMs = 0;
    // Sent as the Location header when not empty.
    QByteArray location;
};

class LoopbackServer : public QObject {
public:
    LoopbackServer() {
        // listen's default port is 0, so the system picks a free port, which url() reads back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Parenting each accepted socket to the server ties its lifetime to the server's.
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QUrl url(const QString &path = QStringLiteral("/")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    LoopbackAnswer answer;
    LoopbackRequest lastRequest;

private:
    void serve(QTcpSocket *socket) {
        // Data may arrive in pieces, so bytes are kept per socket until the blank line ending the
        // headers and then the whole body are present.
        QByteArray &buffer = m_buffers[socket];
        buffer.append(socket->readAll());
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        LoopbackRequest request;
        // Lines are split on LF only; trimmed removes the CR left at the end of each.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // Example: with the blank line found at offset 100 and Content-Length 5, the request is
        // complete once 109 bytes are buffered; otherwise serve waits for the next readyRead.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // Removing only the consumed request keeps any bytes after it on the same connection for a
        // later call.
        buffer.remove(0, headerEnd + 4 + length);
        lastRequest = request;
        respond(socket, answer);
    }

    static void respond(QTcpSocket *socket, const LoopbackAnswer &answer) {
        // A stalled answer still has its request recorded in lastRequest, but nothing at all is
        // written back.
        if (answer.stall)
            return;
        // Content-Length always states the full body size, also when the body trickles, so the
        // client sees the response as unfinished until the last byte arrives.
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason +
                      "\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                      (answer.location.isEmpty() ? QByteArray() : "Location: " + answer.location + "\r\n") +
                      "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n");
        if (answer.trickleMs <= 0) {
            socket->write(answer.body);
            return;
        }
        // The timer is a child of the socket and its lambda uses the socket as context, so neither
        // outlives the connection; each timeout sends one byte of the copied body and the timer
        // stops once it is used up.
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, rest = answer.body]() mutable {
            socket->write(rest.left(1));
            rest.remove(0, 1);
            if (rest.isEmpty())
                timer->stop();
        });
        timer->start(answer.trickleMs);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
