#pragma once

// The time-recording status lines in the user's language.

#include "models/plano_time_status_info.h"
#include "models/report_persons_detail_list.h"

// The day's job time (with the commute when there is one), its attendance and what of the
// user's recording runs right now.
PlanoTimeStatusInfo planoTimeStatusInfo(const ReportPersonsDetailList &list);
