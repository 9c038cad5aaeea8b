/*
 * Loads activities of type number 2 with isAll set, so other users' entries are included. It
 * returns only the list's activities, not the list wrapper.
 */
#include "infrastructure/services/calendar_service.h"

#include "infrastructure/network/requests/request_get_activity_list.h"
#include "infrastructure/services/service_calls.h"
#include "models/activity_list.h"

QCoro::Task<QList<Activity>> CalendarService::loadAppointments(QDate start, QDate end) const {
    return m_api->sendAndRead(
        RequestGetActivityList({2}, true, {.startDate = start, .endDate = end}),
        [](const ApiResponse &response) { return recordFromData<ActivityList>(response).activities; });
}
