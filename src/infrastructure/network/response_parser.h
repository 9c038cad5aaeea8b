#pragma once

// Turns a response text into its envelope texts. Plain data in and out, so it can run on a
// background worker.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <stdexcept>

// The response text is not XML. what() is the parser's message, " || ROH: " and the start of the
// (repaired) text, with the contents of every response_data2, token, password and data element
// replaced by "[Filtered]": the message travels into error reports.
class ResponseFormatException : public std::runtime_error {
public:
    explicit ResponseFormatException(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};

// The eight texts by their keys "response_code", "response_message", "response_data1",
// "response_data2", "response_data3", "response_simpledata", "response_date" and "data_xml".
using ResponseFields = QMap<QString, QString>;

// A parsed response: the seven envelope texts and the first `data` element, kept in its parsed
// document so that records are read without parsing the data a second time.
struct ParsedResponse {
    QString responseCode;
    QString responseMessage;
    QString responseData1;
    QString responseData2;
    QString responseData3;
    QString responseSimpleData;
    QString responseDate;
    std::shared_ptr<const pugi::xml_document> document;
    // Null when the response has no `data` element.
    pugi::xml_node data;

    // With "data_xml" the serialised `data` element (empty when there is none).
    ResponseFields toFields() const;
};

// Repairs an answer that arrived HTML-escaped as a whole and parses it; throws
// ResponseFormatException when the text is not XML.
ParsedResponse parseResponse(QString text);
// The same for the answer's bytes, read as UTF-8. An answer that begins with markup goes to the
// parser as it is, without first becoming text: for a list of thousands that halves the work.
ParsedResponse parseResponseBody(const QByteArray &body);

// The same as the eight texts.
ResponseFields parseResponseXml(const QString &text);

// The text with the entity repair applied when its first non-blank characters are "&lt;",
// otherwise unchanged.
QString repairEscapedResponse(QString text);
