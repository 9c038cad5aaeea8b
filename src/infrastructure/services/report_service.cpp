/*
 * Loads a job's service report for a day and shift, and saves or deletes single parts. Loading
 * goes through sendAndRead with a parser that falls back to an empty report of the requested
 * shift. Saving a part runs in a free coroutine that holds its own client pointer and reports the
 * server's answer as a boolean instead of raising.
 */
#include "infrastructure/services/report_service.h"

#include "infrastructure/network/requests/request_get_report.h"
#include "infrastructure/network/requests/request_set_report_part.h"

namespace {

QCoro::Task<bool> sendPart(std::shared_ptr<ApiClient> api, RequestSetReportPart request) {
    auto sending = api->send(std::move(request));
    const ApiResponse response = co_await sending;
    // No throwUnlessOk here: a refusal becomes false, while errors from the send itself still
    // propagate.
    co_return response.isOk();
}

} // namespace

QCoro::Task<Report> ReportService::loadOrCreateReport(qint64 jobId, QDate date, Shift shift) const {
    return m_api->sendAndRead(RequestGetReport(jobId, date, int(shift.shiftValue)),
                              [shift](const ApiResponse &response) {
                                  const DataElement data = response.dataElement();
                                  // The shift is captured by value so the fallback report carries
                                  // the shift that was asked for.
                                  return data ? Report::fromXml(data.node()) : Report{shift, {}};
                              });
}

QCoro::Task<bool> ReportService::setReportPart(ReportPart part, qint64 jobId, QDate date,
                                               bool isDeleted) const {
    return sendPart(m_api, RequestSetReportPart(std::move(part), jobId, date, isDeleted));
}
