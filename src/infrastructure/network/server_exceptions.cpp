/*
 * Builds the server exception types and their what() texts, each a fixed prefix followed by the
 * stored message. It also provides the helpers that turn an answer whose isOk is false into a
 * PlanoCloudException carrying the parsed code.
 */
#include "infrastructure/network/server_exceptions.h"

#include "infrastructure/network/api_response.h"
#include "platform/xml/xml_reader.h"

namespace {

// For example, name "PlanoCloudException", code 500 and message "busy" give
// "PlanoCloudException(500): busy". The result is UTF-8 bytes, which text() decodes back.
std::string coded(const char *name, int code, const QString &message) {
    return (QString::fromLatin1(name) + u'(' + QString::number(code) + QStringLiteral("): ") + message)
        .toStdString();
}

} // namespace

PlanoCloudException::PlanoCloudException(int code, QString message)
    : std::runtime_error(coded("PlanoCloudException", code, message)), m_code(code),
      m_message(std::move(message)) {
}

PlanoCloudLoginException::PlanoCloudLoginException(QString message)
    : std::runtime_error((QStringLiteral("PlanoCloudLoginException: ") + message).toStdString()),
      m_message(std::move(message)) {
}

DownloadException::DownloadException(int code, QString message)
    : std::runtime_error(coded("DownloadException", code, message)), m_code(code),
      m_message(std::move(message)) {
}

AccountingLockedException::AccountingLockedException()
    : std::runtime_error("Der Monat ist bereits abgerechnet.") {
}

NoPresenceCostCarriersException::NoPresenceCostCarriersException()
    : std::runtime_error("Es ist kein Anwesenheits-Kostenträger verfügbar.") {
}

int responseCodeNumber(const ApiResponse &response) {
    return parseXmlInt(response.responseCode());
}

// The thrown code is the number parsed from the response code text, so the original text itself is
// not kept in the exception.
void throwUnlessOk(const ApiResponse &response) {
    if (!response.isOk())
        throw PlanoCloudException(responseCodeNumber(response), response.responseMessage());
}
