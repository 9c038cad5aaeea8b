#pragma once

#include "models/report_person_detail_type.h"

#include <QList>

#include <pugixml.hpp>

struct ReportPersonDetailTypeList {
    QList<ReportPersonDetailType> detailTypes;

    // Reads the `detailtype` items of the response data's `detailtypes`.
    static ReportPersonDetailTypeList fromXml(const pugi::xml_node &data);
};
