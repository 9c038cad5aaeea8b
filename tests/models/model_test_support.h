#pragma once

// Small XML fixtures for record tests: read a record from a text, and write one back to a text
// without the declaration.

#include "platform/xml/xml_builder.h"
#include "platform/xml/xml_document.h"
#include "support/qstring_printing.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <ostream>

inline pugi::xml_document parseText(const char *xml) {
    return parseXml(QByteArray(xml));
}

// The record read from the root element of `xml`.
template<typename Record> Record readXml(const char *xml) {
    const pugi::xml_document document = parseXml(QByteArray(xml));
    return Record::fromXml(document.document_element());
}

// What `write(builder)` wrote, without the XML declaration.
template<typename Write> QString writtenXml(Write write) {
    XmlBuilder builder;
    write(builder);
    const QString text = builder.toString();
    return text.mid(text.indexOf(QLatin1String("?>")) + 2);
}
