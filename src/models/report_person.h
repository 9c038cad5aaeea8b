#pragma once

#include <QDate>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// One row of the weekly working-time overview.
struct ReportPerson {
    QString date;
    QString jobNumber;
    QString jobNumberTitle;
    QString personGroupName;
    QString timeBegin;
    QString timeEnd;
    QString timeBreak;
    QString timeNetto;
    QString locationName;
    bool isDeleted = false;

    // `isdeleted` counts only as the number 1.
    static ReportPerson fromXml(const pugi::xml_node &node);

    // The day as written; none when `date` does not parse.
    std::optional<QDate> dateValue() const;
    // "Mo, 05.05.25" (German weekday abbreviations in every language), else `date` as stored.
    QString dateDisplay() const;
    // Line breaks replaced by blanks.
    QString jobNumberTitleSingleLine() const;
    // "begin – end"; empty when both are blank.
    QString timeRange() const;
};
