/*
 * Condenses the day's ReportPersonsDetailList into three status texts. They are the job time with
 * an optional commute, the attendance total, and a sentence naming which recordings run now.
 */
#include "features/records/plano_time_texts.h"

#include "infrastructure/services/plano_time_service.h"
#include "models/report_detail_info.h"

#include <QCoreApplication>
#include <QStringList>

PlanoTimeStatusInfo planoTimeStatusInfo(const ReportPersonsDetailList &list) {
    const ReportDetailInfo info = ReportDetailInfo::of(list);
    QString workTime = info.work() + QStringLiteral(" h");
    // The commute is appended only when travelSeconds is positive, so a day without travel shows
    // the job time alone.
    if (info.travelSeconds > 0)
        workTime += QStringLiteral(", ") +
                    QCoreApplication::translate("PlanoTimeTexts", "Commute %1").arg(info.workTravel());

    QStringList running;
    if (PlanoTimeService::isRunningPresence(list))
        running.append(QCoreApplication::translate("PlanoTimeTexts", "Attendance"));
    if (const std::optional<ReportPersonDetail> work = PlanoTimeService::runningWork(list))
        running.append(
            QCoreApplication::translate("PlanoTimeTexts", "Job %1").arg(work->jobNumberTitle.trimmed()));
    // When both are running, the sentence lists attendance first and then the job, joined by ", ".
    const QString statusText =
        running.isEmpty()
            ? QCoreApplication::translate("PlanoTimeTexts", "No service recording is currently running.")
            : QCoreApplication::translate("PlanoTimeTexts", "Currently running: %1.")
                  .arg(running.join(QStringLiteral(", ")));

    return {workTime, info.presenceTotal() + QStringLiteral(" h"), statusText};
}
