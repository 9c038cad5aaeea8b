#pragma once

// The texts of activities in the user's language.

#include "models/activity.h"
#include "models/activity_member.h"
#include "models/activity_type.h"

#include <QString>

// "Unknown" for a type number the app does not know.
QString activityTypeName(const ActivityType &type);
// The name, or "not specified" when it is blank.
QString activityMemberName(const ActivityMember &member);

// "05.03.2025 10:00 until 11:30": the start, the end (its time only when it is on the start's
// day) and, for types without dates, the creation time; empty when none of them parses.
QString date1ToDate2Readable(const Activity &activity);
// "Brantel" for system messages, else the owner's name.
QString ownerDisplayName(const Activity &activity);
// "by <owner>"; empty when no user owns the activity.
QString ownerAsFrom(const Activity &activity);
// The names of the regarded objects, joined by ", ".
QString regardingsDisplayName(const Activity &activity);

// The title in the activity lists (see activityTitle), or "(no subject)".
QString activityListTitle(const Activity &activity);
