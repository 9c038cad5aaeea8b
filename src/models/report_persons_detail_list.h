#pragma once

#include "models/report_person_detail.h"
#include "models/report_person_detail_group.h"

#include <QList>

#include <pugixml.hpp>

// The time entries of one day, of the user and of the employees the user may see.
struct ReportPersonsDetailList {
    // The logged-in user's id as the server sees it.
    qint64 userId = 0;
    QList<ReportPersonDetail> details;

    static ReportPersonsDetailList fromXml(const pugi::xml_node &data);

    // Job time: entries that are neither attendance nor deleted by the server, in list order.
    QList<ReportPersonDetail> reportPersonDetailsWork() const;
    // Attendance entries that the server did not delete, followed by an info row with the
    // user's job time outside attendance when there is any (as of Clock::now()). The info row
    // (isWorkInfo) is for display and never written to the server; its type has no name here,
    // since the name is in the user's language.
    QList<ReportPersonDetail> reportPersonDetailsPresence() const;
    // The attendance view by employee id, in order of first appearance; each group is named by
    // the id.
    QList<ReportPersonDetailGroup> reportPersonDetailsPresenceGrouped() const;
    // The job-time view by employee, sorted by name with the user's own group first (isOwn);
    // each group is named by the trimmed employee name.
    QList<ReportPersonDetailGroup> reportPersonDetailsWorkGrouped() const;
};
