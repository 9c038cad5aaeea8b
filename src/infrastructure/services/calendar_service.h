#pragma once

// The calendar tab's appointments. A refusal raises PlanoCloudException; transport failures
// pass through.

#include "infrastructure/network/api_client.h"
#include "models/activity.h"

#include <QDate>
#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>

class CalendarService {
public:
    explicit CalendarService(std::shared_ptr<ApiClient> api) : m_api(std::move(api)) {}

    // Every appointment between the two days (including both), not only the user's own.
    QCoro::Task<QList<Activity>> loadAppointments(QDate start, QDate end) const;

private:
    std::shared_ptr<ApiClient> m_api;
};
