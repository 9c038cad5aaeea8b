#pragma once

// Writes an XML document in one pass, byte for byte predictable:
//
//     XmlBuilder xml;                       // <?xml version="1.0" encoding="utf-8"?>
//     xml.open("request");                  // <request>
//     xml.element("token", token);          // <token>...</token>
//     xml.element("deviceid", QString());   // <deviceid/>
//     xml.element("data", [&] { record.buildInto(xml); });
//     xml.close();                          // </request>
//     xml.toUtf8();
//
// The declaration is directly followed by the root element; there is no indentation and no
// line break anywhere. An element without content is written in the self-closing form. In text,
// "&", "<" and ">" are escaped, and so are carriage returns and other control characters except
// tab and line feed, as character references, so that they survive a reader's line-end
// normalisation.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <type_traits>
#include <vector>

class XmlBuilder {
public:
    XmlBuilder();

    // Starts an element; what follows until close() is its content.
    XmlBuilder &open(QByteArrayView name);
    XmlBuilder &close();

    XmlBuilder &element(QByteArrayView name, const QString &text);
    // A UTF-8 literal.
    XmlBuilder &element(QByteArrayView name, const char *text);
    // Plain decimal.
    XmlBuilder &element(QByteArrayView name, qint64 number);
    XmlBuilder &element(QByteArrayView name, int number) { return element(name, qint64(number)); }
    // Flags and decimals have more than one wire form; convert them explicitly (xml_values.h).
    XmlBuilder &element(QByteArrayView name, bool) = delete;
    XmlBuilder &element(QByteArrayView name, double) = delete;

    // An element whose content is written by `content()`, called with this builder open on it.
    template<typename Content>
    requires std::is_invocable_v<Content &> XmlBuilder &element(QByteArrayView name, Content content) {
        open(name);
        content();
        return close();
    }

    // The document; throws std::logic_error while an element is still open.
    QByteArray toUtf8() const;
    QString toString() const;

private:
    void finishStartTag();
    void appendEscaped(QByteArrayView utf8);

    QByteArray m_out;
    std::vector<QByteArray> m_open;
    bool m_startTagPending = false;
};
