#pragma once

#include <QString>

#include <pugixml.hpp>

// A service type: the kind of a time entry, which decides what the entry records.
struct ReportPersonDetailType {
    QString key;
    QString name;
    // Markers enclosed in semicolons, such as ";editdatetime;editvalue;".
    QString editorType;
    QString editValueFormat;
    QString editValueSuffix;

    static ReportPersonDetailType fromXml(const pugi::xml_node &node);

    // The entry has begin and end times.
    bool hasDateTime() const { return editorType.contains(QLatin1String(";editdatetime;")); }
    // The entry has a numeric value.
    bool hasValue() const { return editorType.contains(QLatin1String(";editvalue;")); }
    // The entry has travel data (travel role and licence plate).
    bool hasKmSelector() const { return editorType.contains(QLatin1String(";editkmselector;")); }

    bool operator==(const ReportPersonDetailType &other) const { return key == other.key; }
};
