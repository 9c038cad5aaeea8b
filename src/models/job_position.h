#pragma once

#include "platform/xml/xml_builder.h"

#include <QString>

#include <pugixml.hpp>

// One position of an offer template or offer request. Quantities and prices stay decimal texts.
struct JobPosition {
    QString guid;
    QString positionType;
    QString positionSubtype;
    // The kind of object referenced (article, service ...).
    QString objectType;
    qint64 objectId = 0;
    QString name;
    QString name2;
    QString changeDate;
    QString description;
    QString articleNr;
    QString count = QStringLiteral("1");
    QString factor = QStringLiteral("1");
    // The unit price.
    QString value1 = QStringLiteral("0");

    // Count and factor default to "1", the price to "0", when missing or blank.
    static JobPosition fromXml(const pugi::xml_node &node);
    // Writes the fields into the open `jobposition` element.
    void buildFields(XmlBuilder &builder) const;

    // The non-empty trimmed names joined by a blank, else the article number.
    QString displayName() const;
    // A copy with the price replaced by the trimmed text, "0" when it is blank.
    JobPosition copyWithValue1(const QString &text) const;
};
