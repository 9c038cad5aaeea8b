/*
 * Pushes an appointment's activity page and reports true only when the page returns true; no
 * result counts as false.
 */
#include "features/calendar/appointment_opening.h"

#include "features/activities/activity_detail_page.h"
#include "navigation/navigator.h"

QCoro::Task<bool> openAppointment(QWidget *from, ProviderContainer &container, Activity appointment) {
    QCoro::Task<std::optional<bool>> opened =
        pushFrom<bool>(from, new ActivityDetailPage(container, std::move(appointment)));
    const std::optional<bool> saved = co_await std::move(opened);
    co_return saved.value_or(false);
}
