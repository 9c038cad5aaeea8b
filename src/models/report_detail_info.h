#pragma once

#include <QDateTime>
#include <QString>

struct ReportPersonsDetailList;

// The logged-in user's time totals of one day, in whole seconds. Overlapping entries count once;
// a running entry counts up to now.
struct ReportDetailInfo {
    // Job time that lies outside every attendance interval.
    qint64 workOutsidePresenceSeconds = 0;
    qint64 workSeconds = 0;
    qint64 travelSeconds = 0;
    qint64 presenceSeconds = 0;

    // As of Clock::now().
    static ReportDetailInfo of(const ReportPersonsDetailList &list);
    static ReportDetailInfo of(const ReportPersonsDetailList &list, const QDateTime &now);

    // "HH:mm" texts; hours grow beyond two digits when needed.
    QString work() const { return makeTimeString(workSeconds); }
    QString workTravel() const { return makeTimeString(travelSeconds); }
    // Attendance plus the job time outside it.
    QString presenceTotal() const { return makeTimeString(presenceSeconds + workOutsidePresenceSeconds); }
    // The job time outside attendance in hours, rounded to two decimals.
    double workOutsidePresenceHours() const;

    // Minutes rounded to the nearest (halves up), as "HH:mm".
    static QString makeTimeString(qint64 seconds);
};
