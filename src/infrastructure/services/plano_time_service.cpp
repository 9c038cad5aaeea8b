/*
 * Time recording calls on the shared ApiClient, from single reads of the day's entries, service
 * types and week rows to attendance start and stop sequences that chain several requests.
 * Single-step reads hand a parser to sendAndRead; saves and multi-step flows run as free
 * coroutines holding their own client pointer. Every entry save goes through saveEntry, which
 * turns a 423 answer into AccountingLockedException before the general refusal check. The static
 * helpers judge a ReportPersonsDetailList without the network: whether the user's attendance or
 * job time runs, and which entries one proof of activity confirms.
 */
#include "infrastructure/services/plano_time_service.h"

#include "infrastructure/network/requests/request_get_job_list.h"
#include "infrastructure/network/requests/request_get_plano_time_detail_types.h"
#include "infrastructure/network/requests/request_get_planotime_report_person_details.h"
#include "infrastructure/network/requests/request_get_planotime_report_persons_4_date_range.h"
#include "infrastructure/network/requests/request_set_plano_time_confirmation_report.h"
#include "infrastructure/network/requests/request_set_planotime_report_person_details.h"
#include "models/clock.h"
#include "models/transfer_report_person_details.h"
#include "platform/xml/xml_values.h"

#include <algorithm>

// The operations that take more than one step run as free coroutines that hold the client, so
// that a service dropped while a call is under way does not take the call down with it.
namespace {

// Returns sendAndRead's task directly instead of awaiting it; an answer without a data element
// yields a default list rather than an error.
QCoro::Task<ReportPersonsDetailList> readDay(const ApiClient &api, QDate date) {
    return api.sendAndRead(RequestGetPlanotimeReportPersonDetails(date), [](const ApiResponse &response) {
        const DataElement data = response.dataElement();
        return data ? ReportPersonsDetailList::fromXml(data.node()) : ReportPersonsDetailList{};
    });
}

// Only isOnlyScheduled is set; every other list option keeps its default, and an answer without
// data gives an empty JobList.
QCoro::Task<JobList> readJobs(const ApiClient &api, QDate date, bool isOnlyScheduled) {
    return api.sendAndRead(RequestGetJobList(date, {.isOnlyScheduled = isOnlyScheduled}),
                           [](const ApiResponse &response) {
                               const DataElement data = response.dataElement();
                               return data ? JobList::fromXml(data.node()) : JobList{};
                           });
}

// The entry is converted to its transfer form before sending. The 423 code is tested first because
// throwUnlessOk would otherwise raise the general PlanoCloudException for it, and callers could
// not tell a locked accounting period from other refusals.
QCoro::Task<> saveEntry(std::shared_ptr<ApiClient> api, ReportPersonDetail entry) {
    auto sending =
        api->send(RequestSetPlanotimeReportPersonDetails(TransferReportPersonDetails::fromDetail(entry)));
    const ApiResponse response = co_await sending;
    if (response.responseCode() == QLatin1String("423"))
        throw AccountingLockedException();
    throwUnlessOk(response);
}

QCoro::Task<QList<Job>> presenceJobs(std::shared_ptr<ApiClient> api, QDate date) {
    // Passes false for isOnlyScheduled, so carriers on unscheduled jobs count too.
    auto reading = readJobs(*api, date, false);
    const JobList jobs = co_await reading;
    co_return jobs.jobsPresence();
}

QCoro::Task<QList<Job>> workJobs(std::shared_ptr<ApiClient> api, QDate date, bool isOnlyScheduled) {
    // Same read as presenceJobs, but it keeps the work jobs and passes the caller's scheduled-only
    // choice on.
    auto reading = readJobs(*api, date, isOnlyScheduled);
    const JobList jobs = co_await reading;
    co_return jobs.jobsWork();
}

// Builds a new attendance entry on the carrier job with result "ok" and detail type "work_time",
// beginning at `begin`; the end is left at its default.
ReportPersonDetail newAttendance(const Job &carrier, QDate date, QString begin) {
    ReportPersonDetail entry;
    entry.jobId = carrier.id;
    entry.jobNumber = carrier.jobNumber;
    entry.reportDate = xmlDay(date);
    entry.result.resultKey = QStringLiteral("ok");
    entry.detailType.key = QStringLiteral("work_time");
    entry.employeeBegin = std::move(begin);
    return entry;
}

// The checks run in a fixed order. Carriers come first, so a day without any raises even when
// attendance already runs. Next the caller's list is checked, which needs no request. Last the day
// is read anew, so that a recording started elsewhere since `list` was loaded is not started
// twice. Only then is the entry saved on the first carrier.
QCoro::Task<bool> startPresence(std::shared_ptr<ApiClient> api, ReportPersonsDetailList list, QDate date,
                                std::optional<QString> startTime) {
    auto readingCarriers = presenceJobs(api, date);
    const QList<Job> carriers = co_await readingCarriers;
    if (carriers.isEmpty())
        throw NoPresenceCostCarriersException();
    if (PlanoTimeService::isRunningPresence(list))
        co_return false;
    auto readingDay = readDay(*api, date);
    const ReportPersonsDetailList current = co_await readingDay;
    if (PlanoTimeService::isRunningPresence(current))
        co_return false;
    auto saving = saveEntry(
        api, newAttendance(carriers.first(), date, startTime.value_or(PlanoTimeService::nowTime())));
    co_await saving;
    co_return true;
}

// An entry counts as the user's only when its staff id equals the list's user id and it is still
// running.
bool isUsersRunning(const ReportPersonsDetailList &list, const ReportPersonDetail &entry) {
    return entry.isRunning && entry.staffId == list.userId;
}

QCoro::Task<> stopPresence(std::shared_ptr<ApiClient> api, ReportPersonsDetailList list) {
    // The end time is taken once, before the loop, so every entry closed in one run gets the same
    // end.
    const QString end = PlanoTimeService::nowTime();
    // The range-for copies each entry, so the caller's list stays unchanged; saves are awaited one
    // after the other.
    for (ReportPersonDetail entry : list.details) {
        // Skips job-time entries, entries that are not the user's running ones, and entries for
        // which isWorkInfo() holds.
        if (!entry.isPresence || !isUsersRunning(list, entry) || entry.isWorkInfo())
            continue;
        entry.employeeEnd = end;
        auto saving = saveEntry(api, std::move(entry));
        co_await saving;
    }
}

// Unlike the sendAndRead reads, this one checks the answer itself with throwUnlessOk and awaits
// inside a coroutine that holds its own client pointer.
QCoro::Task<ReportPersonDetailTypeList> readDetailTypes(std::shared_ptr<ApiClient> api,
                                                        RequestGetPlanoTimeDetailTypes request) {
    auto sending = api->send(std::move(request));
    const ApiResponse response = co_await sending;
    throwUnlessOk(response);
    const DataElement data = response.dataElement();
    co_return data ? ReportPersonDetailTypeList::fromXml(data.node()) : ReportPersonDetailTypeList{};
}

QCoro::Task<> saveConfirmation(std::shared_ptr<ApiClient> api, TransferConfirmationReport report) {
    auto sending = api->send(RequestSetPlanoTimeConfirmationReport(std::move(report)));
    const ApiResponse response = co_await sending;
    // A proof of activity returns nothing the caller needs; only the answer code is checked.
    throwUnlessOk(response);
}

} // namespace

QCoro::Task<ReportPersonsDetailList> PlanoTimeService::getReportPersonsDetailsList(QDate date) const {
    return readDay(*m_api, date);
}

QCoro::Task<> PlanoTimeService::setReportPersonDetail(ReportPersonDetail entry) const {
    return saveEntry(m_api, std::move(entry));
}

QCoro::Task<> PlanoTimeService::deleteReportPersonDetail(ReportPersonDetail entry) const {
    // Deletion is a save with the flag set, so it shares saveEntry and its 423 check.
    entry.isDeleted = true;
    return saveEntry(m_api, std::move(entry));
}

QCoro::Task<ReportPersonDetailTypeList>
PlanoTimeService::getReportPersonDetailTypes(PlanoEditMode mode, ReportPersonDetail entry, QDate date) const {
    // Of the entry, only its job id is sent; the mode travels as the text planoEditModeText gives.
    return readDetailTypes(m_api, RequestGetPlanoTimeDetailTypes(date, entry.jobId, planoEditModeText(mode)));
}

QCoro::Task<ReportPersonsDayList> PlanoTimeService::getReportPersonsDayList(QDate date) const {
    // Calendar days, so that a change of summer time within the week cannot shift Sunday.
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    // For a Wednesday dayOfWeek is 3, so monday lies two days back; for a Sunday (7) it lies six
    // days back. The range always spans seven calendar days.
    return m_api->sendAndRead(RequestGetPlanotimeReportPersons4DateRange(monday, monday.addDays(6)),
                              [](const ApiResponse &response) {
                                  const DataElement data = response.dataElement();
                                  return data ? ReportPersonsDayList::fromXml(data.node())
                                              : ReportPersonsDayList{};
                              });
}

QCoro::Task<JobList> PlanoTimeService::getJobListForPlanoTime(QDate date, bool isOnlyScheduled) const {
    return readJobs(*m_api, date, isOnlyScheduled);
}

QCoro::Task<QList<Job>> PlanoTimeService::getJobsPresenceAvailable(QDate date) const {
    return presenceJobs(m_api, date);
}

QCoro::Task<QList<Job>> PlanoTimeService::getJobsWorkAvailable(QDate date, bool isOnlyScheduled) const {
    return workJobs(m_api, date, isOnlyScheduled);
}

QCoro::Task<bool> PlanoTimeService::recordingStartPresence(ReportPersonsDetailList list, QDate date,
                                                           std::optional<QString> startTime) const {
    return startPresence(m_api, std::move(list), date, std::move(startTime));
}

QCoro::Task<> PlanoTimeService::recordingStopPresence(ReportPersonsDetailList list) const {
    return stopPresence(m_api, std::move(list));
}

QCoro::Task<> PlanoTimeService::setConfirmationReport(TransferConfirmationReport report) const {
    return saveConfirmation(m_api, std::move(report));
}

bool PlanoTimeService::isRunningPresence(const ReportPersonsDetailList &list) {
    // True when any attendance entry runs for the list's user; running job-time entries do not
    // count.
    return std::any_of(list.details.begin(), list.details.end(), [&](const ReportPersonDetail &entry) {
        return entry.isPresence && isUsersRunning(list, entry);
    });
}

// Returns a copy of the first match in list order, skipping attendance entries.
std::optional<ReportPersonDetail> PlanoTimeService::runningWork(const ReportPersonsDetailList &list) {
    for (const ReportPersonDetail &entry : list.details) {
        if (!entry.isPresence && isUsersRunning(list, entry))
            return entry;
    }
    return std::nullopt;
}

QList<ReportPersonDetail> PlanoTimeService::confirmationItems(const ReportPersonsDetailList &list,
                                                              const ReportPersonDetail &base,
                                                              bool groupByCcmItem) {
    // `base` is not excluded by identity, so it appears in the result when it is in `list` and
    // passes the same tests.
    QList<ReportPersonDetail> items;
    for (const ReportPersonDetail &entry : list.details) {
        const QString &key = entry.detailType.key;
        // Attendance is never confirmed, the server refuses running entries, and deleted ones are
        // gone; on a job without client the day's attendance would otherwise match.
        if (entry.isPresence || entry.isRunning || entry.cacheIsDeleted)
            continue;
        // Example: with groupByCcmItem false, two finished work_time entries of client 7 with the
        // same signature guid as a client-7 base both match, whatever their cost items. A
        // work_time_netto entry of client 8 does not match.
        if (entry.clientId == base.clientId && (!groupByCcmItem || entry.ccmItemGuid == base.ccmItemGuid) &&
            (key == QLatin1String("work_time") || key == QLatin1String("work_time_netto")) &&
            entry.signatureGuid == base.signatureGuid)
            items.append(entry);
    }
    return items;
}

QString PlanoTimeService::nowTime() {
    // Only the time of day is formatted; the date of Clock::now() is dropped.
    return xmlTime(Clock::now().time());
}
