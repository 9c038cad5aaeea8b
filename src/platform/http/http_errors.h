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

// The transfer ran longer than the client's overall limit and was aborted.
class TransferTimeLimitException : public TransportException {
public:
    using TransportException::TransportException;
};

// The answer grew beyond the client's size limit and was aborted.
class ResponseTooLargeException : public TransportException {
public:
    using TransportException::TransportException;
};

// The address is neither https nor plain http to this machine: the request was not sent, since
// it would carry the password or the token readable on the way.
class InsecureConnectionException : public TransportException {
public:
    using TransportException::TransportException;
};

// The server answered with a status outside 200-299 (a redirect included: none is followed).
class HttpStatusException : public TransportException {
public:
    HttpStatusException(int statusCode, const QString &reason)
        : TransportException(QStringLiteral("HTTP %1 %2").arg(statusCode).arg(reason).trimmed()),
          m_statusCode(statusCode) {}

    int statusCode() const { return m_statusCode; }

private:
    int m_statusCode;
};
