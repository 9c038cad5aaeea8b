#pragma once

#include <QString>

#include <pugixml.hpp>

// The work result of a time entry: "ok", "notok", or empty when not given.
struct ReportPersonDetailResult {
    QString resultKey;

    // Reads `resultkey` inside the given `result` element.
    static ReportPersonDetailResult fromXml(const pugi::xml_node &node);

    // The keys are compared exactly: "OK" is no result.
    bool isOk() const { return resultKey == QLatin1String("ok"); }
    bool isNotOk() const { return resultKey == QLatin1String("notok"); }

    bool operator==(const ReportPersonDetailResult &) const = default;
};
