#pragma once

// What the working-time overview shows of a row, in the user's language.

#include "models/report_person.h"

#include <QString>

// The job's number and title on one line, else the number, else the activity, else "Entry".
QString worktimeRowTitle(const ReportPerson &row);
// The location, or "No location specified".
QString worktimeRowLocation(const ReportPerson &row);
// The break, or "No break" when it is empty or "00:00".
QString worktimeRowBreak(const ReportPerson &row);
