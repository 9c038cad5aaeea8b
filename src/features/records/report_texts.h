#pragma once

// The texts of service reports and time entries in the user's language.

#include "models/report_part.h"
#include "models/report_person_detail.h"
#include "models/report_person_detail_group.h"
#include "models/report_person_detail_result.h"
#include "models/report_persons_detail_list.h"
#include "models/shift.h"
#include "models/travel_km_selector_type.h"

#include <QList>
#include <QString>

// "Early shift", "Late shift" or "Night shift".
QString shiftName(const Shift &shift);
// Empty for an unknown key.
QString travelKmSelectorTypeName(const TravelKmSelectorType &type);
// The result, or "not specified" when none is given.
QString resultName(const ReportPersonDetailResult &result);
// As the job's parts are named (see partDisplayName).
QString reportPartName(const ReportPart &part);

// The description, or "No description specified" when it is blank.
QString descriptionDisplay(const ReportPersonDetail &detail);
// The cost item of the person group, or "No activity specified" when it is blank.
QString personGroupCcmItemNameDisplay(const ReportPersonDetail &detail);
// "client (location)", the client alone when both are equal, else the location; "No customer"
// without either.
QString clientAndLocationNameLine(const ReportPersonDetail &detail);
// The times with the duration and/or the value with its unit, as the type asks for, after
// "running: " while the entry runs.
QString readableValue(const ReportPersonDetail &detail);

// The day's views of ReportPersonsDetailList with the names in the user's language: the info
// row of the attendance view is "+ separately recorded service", the user's own group of the
// job-time view "Me (name)".
QList<ReportPersonDetail> reportPersonDetailsPresence(const ReportPersonsDetailList &list);
QList<ReportPersonDetailGroup> reportPersonDetailsPresenceGrouped(const ReportPersonsDetailList &list);
QList<ReportPersonDetailGroup> reportPersonDetailsWorkGrouped(const ReportPersonsDetailList &list);
