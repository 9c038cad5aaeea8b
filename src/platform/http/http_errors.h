#pragma once

// Transport failures: the request did not produce a successful HTTP exchange. Server refusals
// inside a successful exchange are the protocol layer's business, not these.

#include <QString>

#include <stdexcept>

// No connection, a dropped or stalled connection, a TLS failure: what() is Qt's message.
class TransportException : public std::runtime_error {
public:
    explicit TransportException(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};

// The transfer moved no byte in either direction for the client's stall limit and was aborted.
class TransferStalledException : public TransportException {
public:
    using TransportException::TransportException;
};

// The server answered with a status outside 200-299.
class HttpStatusException : public TransportException {
public:
    HttpStatusException(int statusCode, const QString &reason)
        : TransportException(QStringLiteral("HTTP %1 %2").arg(statusCode).arg(reason).trimmed()),
          m_statusCode(statusCode) {}

    int statusCode() const { return m_statusCode; }

private:
    int m_statusCode;
};
