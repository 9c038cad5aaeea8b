#pragma once

#include "models/report_person.h"

#include <QList>

#include <pugixml.hpp>

// The rows of the weekly working-time overview.
struct ReportPersonsDayList {
    QList<ReportPerson> reportPersons;

    // Reads the `reportperson` items of the response data's `reportpersons`.
    static ReportPersonsDayList fromXml(const pugi::xml_node &data);
};
