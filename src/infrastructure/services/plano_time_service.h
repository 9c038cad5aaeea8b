#pragma once

// Time recording (PlanoTime) on the server: the day's entries, saving and deleting entries, the
// service types a job offers, the week's rows, the jobs that time can be booked on, starting and
// stopping attendance, and proofs of activity. A refusal raises PlanoCloudException (a closed
// month on a save AccountingLockedException); transport failures pass through.

#include "infrastructure/network/api_client.h"
#include "models/job.h"
#include "models/job_list.h"
#include "models/plano_edit_mode.h"
#include "models/report_person_detail.h"
#include "models/report_person_detail_type_list.h"
#include "models/report_persons_day_list.h"
#include "models/report_persons_detail_list.h"
#include "models/transfer_confirmation_report.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class PlanoTimeService {
public:
    explicit PlanoTimeService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // Without data an empty list with user id 0.
    QCoro::Task<ReportPersonsDetailList> getReportPersonsDetailsList(QDate date) const;
    QCoro::Task<> setReportPersonDetail(ReportPersonDetail entry) const;
    // Saves the entry with its delete flag set.
    QCoro::Task<> deleteReportPersonDetail(ReportPersonDetail entry) const;
    // The service types the entry's job offers on the day in that mode.
    QCoro::Task<ReportPersonDetailTypeList>
    getReportPersonDetailTypes(PlanoEditMode mode, ReportPersonDetail entry, QDate date) const;
    // The job-time rows of the week (Monday to Sunday) that holds the date.
    QCoro::Task<ReportPersonsDayList> getReportPersonsDayList(QDate date) const;

    // The jobs time can be booked on at the day, without schedule information or parts.
    QCoro::Task<JobList> getJobListForPlanoTime(QDate date, bool isOnlyScheduled = false) const;
    // Presence cost carriers, in server order.
    QCoro::Task<QList<Job>> getJobsPresenceAvailable(QDate date) const;
    QCoro::Task<QList<Job>> getJobsWorkAvailable(QDate date, bool isOnlyScheduled) const;

    // Starts an attendance recording on the first presence cost carrier, beginning at
    // `startTime` ("HH:mm:ss") or now. False when attendance already runs (in `list` or in the
    // day's entries read anew). Raises NoPresenceCostCarriersException when the day has no
    // carrier.
    QCoro::Task<bool> recordingStartPresence(ReportPersonsDetailList list, QDate date,
                                             std::optional<QString> startTime = std::nullopt) const;
    // Ends every running attendance entry of the user in the list now, one save after the
    // other; the first failure ends the run.
    QCoro::Task<> recordingStopPresence(ReportPersonsDetailList list) const;
    QCoro::Task<> setConfirmationReport(TransferConfirmationReport report) const;

    // The user's attendance is running.
    static bool isRunningPresence(const ReportPersonsDetailList &list);
    // The user's first running job-time entry.
    static std::optional<ReportPersonDetail> runningWork(const ReportPersonsDetailList &list);
    // The entries one proof of activity confirms together with `base`: job time of the same
    // client (and cost item, with `groupByCcmItem`) that carries the same signature as `base`;
    // never attendance, running or deleted entries.
    static QList<ReportPersonDetail> confirmationItems(const ReportPersonsDetailList &list,
                                                       const ReportPersonDetail &base, bool groupByCcmItem);
    // Clock::now() as "HH:mm:ss".
    static QString nowTime();

private:
    std::shared_ptr<ApiClient> m_api;
};
