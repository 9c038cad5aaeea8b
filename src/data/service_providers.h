#pragma once

// The service section's values: the report, job and file services, the chosen service day and
// the user's jobs of that day.

#include "infrastructure/services/file_storage_service.h"
#include "infrastructure/services/job_service.h"
#include "infrastructure/services/report_service.h"
#include "models/job.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QList>

#include <memory>

extern const Provider<std::shared_ptr<ReportService>> reportServiceProvider;
extern const Provider<std::shared_ptr<JobService>> jobServiceProvider;
extern const Provider<std::shared_ptr<FileStorageService>> fileStorageServiceProvider;

// The day the service jobs list shows; starts as today and lives as long as the container.
class ServiceDate : public StateNotifier<QDate> {
public:
    ServiceDate();
    void set(QDate date) { setState(date); }
};
extern const StateNotifierProvider<ServiceDate, QDate> serviceDateProvider;

// The user's jobs of the service day, scheduled or not; reloaded when the day changes, dropped
// when unwatched.
extern const FutureProvider<QList<Job>> serviceJobsProvider;
