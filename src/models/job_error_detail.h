#pragma once

#include <QString>

#include <pugixml.hpp>

// A defect of a job part's catalogue, one that may be recorded for the part.
struct JobErrorDetail {
    QString catalogueNumber;
    QString errorDescription;

    static JobErrorDetail fromXml(const pugi::xml_node &node);

    // "number - description", either alone when the other is blank.
    QString displayName() const;
};
