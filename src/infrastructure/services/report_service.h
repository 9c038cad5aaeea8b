#pragma once

// Service reports: loading the report of a job, day and shift, and saving or deleting its parts.

#include "infrastructure/network/api_client.h"
#include "models/report.h"
#include "models/report_part.h"
#include "models/shift.h"

#include <QDate>

#include <qcoro/qcorotask.h>

#include <memory>

class ReportService {
public:
    explicit ReportService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // The stored report, or an empty one of that shift when the server has none yet. A refusal
    // raises PlanoCloudException.
    QCoro::Task<Report> loadOrCreateReport(qint64 jobId, QDate date, Shift shift) const;
    // True when the server took the part; a refusal gives false, transport failures raise.
    QCoro::Task<bool> setReportPart(ReportPart part, qint64 jobId, QDate date, bool isDeleted = false) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
