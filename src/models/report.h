#pragma once

#include "models/report_part.h"
#include "models/shift.h"

#include <QList>

#include <pugixml.hpp>

// The service report of one job, day and shift. A report the server does not have yet is
// `Report{shift}`: the requested shift and no parts.
struct Report {
    Shift shift;
    QList<ReportPart> parts;

    // Reads the response's data element; without a `shift` the early shift.
    static Report fromXml(const pugi::xml_node &data);
};
