#pragma once

#include "platform/xml/xml_builder.h"

#include <QString>

#include <pugixml.hpp>

// A defect recorded on a report part; the defect editor changes it in place.
struct ErrorDetail {
    QString catalogueNumber;
    QString errorDescription;
    qint64 countNotOk = 0;
    qint64 countReworked = 0;
    qint64 countReworkedOk = 0;
    qint64 countFailed = 0;
    QString note;
    // The defect is done or checked.
    bool isChecked = false;

    static ErrorDetail fromXml(const pugi::xml_node &node);
    // Writes one `errordetail` element; `ischecked` as "true" or "false".
    void buildInto(XmlBuilder &builder) const;

    // "number - description", either alone when the other is blank.
    QString fullName() const;
};
