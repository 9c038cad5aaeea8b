#pragma once

// The server-side failures the app raises. Each converts to its text form through what() (UTF-8)
// and text(); none carries a stack.

#include <QString>

#include <stdexcept>

class ApiResponse;

// The server refused a request: "PlanoCloudException(<code>): <message>".
class PlanoCloudException : public std::runtime_error {
public:
    PlanoCloudException(int code, QString message);

    int code() const { return m_code; }
    const QString &message() const { return m_message; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    int m_code;
    QString m_message;
};

// The server refused the login: "PlanoCloudLoginException: <message>".
class PlanoCloudLoginException : public std::runtime_error {
public:
    explicit PlanoCloudLoginException(QString message);

    const QString &message() const { return m_message; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    QString m_message;
};

// A download was answered with an envelope instead of the file: "DownloadException(<code>): <message>".
class DownloadException : public std::runtime_error {
public:
    DownloadException(int code, QString message);

    int code() const { return m_code; }
    const QString &message() const { return m_message; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    int m_code;
    QString m_message;
};

// The month of a time entry is already closed for accounting.
class AccountingLockedException : public std::runtime_error {
public:
    AccountingLockedException();
    QString text() const { return QString::fromUtf8(what()); }
};

// A presence entry cannot start: the server offers no job that carries presence time.
class NoPresenceCostCarriersException : public std::runtime_error {
public:
    NoPresenceCostCarriersException();
    QString text() const { return QString::fromUtf8(what()); }
};

// The response code as a number: 0 when it is empty or not a number.
int responseCodeNumber(const ApiResponse &response);

// The rule every service applies to an answer: code "200" passes, anything else raises
// PlanoCloudException with the code and the server's message.
void throwUnlessOk(const ApiResponse &response);
