#pragma once

#include <QColor>
#include <QString>

#include <pugixml.hpp>

// One day of absence.
struct AwayTime {
    // An ISO date or date-time.
    QString date;
    // A 24-bit RGB value; 0 when the server gives none.
    qint64 colorValue = 0;
    QString categoryDescription;

    static AwayTime fromXml(const pugi::xml_node &node);

    // Opaque; blue when no colour is given.
    QColor color() const;
};
