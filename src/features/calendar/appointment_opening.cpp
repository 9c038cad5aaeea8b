#include "features/calendar/appointment_opening.h"

QCoro::Task<bool> openAppointment(QWidget *, ProviderContainer &, Activity) {
    // The activity page is not part of this build: a tap opens nothing and changes nothing.
    co_return false;
}
