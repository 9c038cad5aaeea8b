#pragma once

// The words around a service report's values, in the active language.

#include "models/error_detail.h"
#include "models/job.h"
#include "models/report_part.h"
#include "models/shift.h"

#include <QDate>
#include <QString>

// "Report for job {n} dated {dd.MM.yyyy} – {shift}"; "—" for a blank job number.
QString serviceReportHeading(const Job &job, QDate day, const Shift &shift);
// "Checked: n", then " · OK: n" and " · Locked: n" for counts above 0.
QString reportPartCountsLine(const ReportPart &part);
// The defective, reworked and locked counts above 0 joined by " · "; "—" when none is.
QString errorDetailSummary(const ErrorDetail &defect);
// "dd.MM.yyyy" with the year unpadded.
QString serviceDayText(QDate day);
