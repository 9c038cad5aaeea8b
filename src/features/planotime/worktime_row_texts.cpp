/*
 * Turns a ReportPerson row into the display strings of the working-time overview. Each falls back
 * to a translated placeholder when the trimmed text is blank.
 */
#include "features/planotime/worktime_row_texts.h"

#include <QCoreApplication>

QString worktimeRowTitle(const ReportPerson &row) {
    // The first non-blank candidate wins. With a blank title line and jobNumber " 4711 ", the
    // result is "4711".
    for (const QString &candidate : {row.jobNumberTitleSingleLine().trimmed(), row.jobNumber.trimmed(),
                                     row.personGroupName.trimmed()}) {
        if (!candidate.isEmpty())
            return candidate;
    }
    return QCoreApplication::translate("WorktimeRowTexts", "Entry");
}

QString worktimeRowLocation(const ReportPerson &row) {
    const QString location = row.locationName.trimmed();
    return location.isEmpty() ? QCoreApplication::translate("WorktimeRowTexts", "No location specified") : location;
}

QString worktimeRowBreak(const ReportPerson &row) {
    const QString pause = row.timeBreak.trimmed();
    if (pause.isEmpty() || pause == QLatin1String("00:00"))
        return QCoreApplication::translate("WorktimeRowTexts", "No break");
    return pause;
}
