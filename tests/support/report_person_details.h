#pragma once

// Time-recording entries for tests of what is derived from a day's list.

#include "models/report_person_detail.h"

#include <QString>

#include <utility>

namespace testing_support {

// The staff member the tests log in as.
constexpr qint64 myStaffId = 12;

// An entry of the given type key ("work_info", "presence", ...) from `begin` to `end`
// ("HH:mm:ss"; an open end while running) that may be edited.
inline ReportPersonDetail reportPersonDetail(QString key, QString begin, QString end, bool presence = false,
                                             bool running = false, qint64 staff = myStaffId) {
    ReportPersonDetail detail;
    detail.staffId = staff;
    detail.isPresence = presence;
    detail.isRunning = running;
    detail.detailType = {std::move(key), QString(), QStringLiteral(";editdatetime;"), QString(), QString()};
    detail.employeeBegin = std::move(begin);
    detail.employeeEnd = std::move(end);
    return detail;
}

} // namespace testing_support
