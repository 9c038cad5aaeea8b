#pragma once

#include "models/report_person_detail.h"

#include <QList>
#include <QString>

// The entries of one employee, under the name the day view shows for them.
struct ReportPersonDetailGroup {
    QString name;
    QList<ReportPersonDetail> details;
    // The logged-in user's own entries, which the job-time view names apart.
    bool isOwn = false;
};
