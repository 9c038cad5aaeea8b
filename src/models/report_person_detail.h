#pragma once

#include "models/report_person_detail_result.h"
#include "models/report_person_detail_type.h"
#include "models/shift.h"
#include "models/travel_km_selector_type.h"

#include <QDate>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// A time entry: job time or attendance, with a begin and an end, or running (no end yet).
// The editor and the service set fields before the entry is written
// (TransferReportPersonDetails).
struct ReportPersonDetail {
    // Empty for a new entry.
    QString guid;
    qint64 staffId = 0;
    QString staffName;
    // The job, or for attendance the presence cost carrier.
    qint64 jobId = 0;
    QString jobNumber;
    qint64 clientId = 0;
    QString clientName;
    QString locationName;
    QString personGroupGuid;
    QString personGroupName;
    QString personGroupCcmItemName;
    // An attendance entry.
    bool isPresence = false;
    // Marked deleted by the server; left out of the day's views.
    bool cacheIsDeleted = false;
    QString ccmItemGuid;
    // An ISO date-time or a time of day "HH:mm" / "HH:mm:ss".
    QString employeeBegin;
    // The same forms; empty while the entry runs.
    QString employeeEnd;
    QString reportDate;
    QString description;
    TravelKmSelectorType employeeWayKmSelector;
    QString employeeWayLicencePlate;
    double employeeValue = 0;
    // Asks the server to delete the entry.
    bool isDeleted = false;
    QString jobNumberTitle;
    QString partGuid;
    QString employeeBeginReadable;
    QString employeeEndReadable;
    QString employeeDurationReadable;
    ReportPersonDetailResult result;
    QString problems;
    bool isOutOfOrder = false;
    QString isOutOfOrderCause;
    QString recommendations;
    ReportPersonDetailType detailType;
    Shift shift;
    bool isRunning = false;
    // Set once a proof of activity confirmed the entry.
    QString signatureGuid;

    static ReportPersonDetail fromXml(const pugi::xml_node &node);

    bool isConfirmed() const { return !signatureGuid.isEmpty(); }

    // The day the entry belongs to, as written; none when `reportDate` does not parse.
    std::optional<QDate> reportDateValue() const;
    bool hasDescription() const;
    bool hasPersonGroupCcmItemName() const;
    // "client (location)", the client alone when both are equal, else the location; empty when
    // there is neither.
    QString clientAndLocationName() const;
    // The times with the duration and/or the value with its unit, as the type asks for; whether
    // the entry runs is not part of it.
    QString timesAndValue() const;
    // The attendance view's row of job time outside attendance (see ReportPersonsDetailList).
    bool isWorkInfo() const;
};
