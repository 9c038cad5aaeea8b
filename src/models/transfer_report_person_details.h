#pragma once

#include "models/report_person_detail.h"
#include "platform/xml/xml_builder.h"

#include <QString>

// A time entry as the save request writes it: flat texts, where the read form nests records.
struct TransferReportPersonDetails {
    QString guid;
    QString personGroupGuid;
    QString jobId;
    QString shift;
    QString date;
    QString employeeBegin;
    QString employeeEnd;
    QString employeeWayKm;
    QString employeeWayLicencePlate;
    QString employeeValue;
    QString isDeleted;
    QString detailType;
    QString description;
    QString staffId;
    QString resultKey;
    QString partGuid;
    QString problems;
    QString isOutOfOrder;
    QString isOutOfOrderCause;
    QString recommendations;

    static TransferReportPersonDetails fromDetail(const ReportPersonDetail &entry);
    // Writes one `reportpersondetail` element with every field, empty ones too.
    void buildInto(XmlBuilder &builder) const;
};
