/*
 * Turns the kind of day and the two running flags into the start, stop and add actions of the
 * attendance and job-time rows, then picks the single button a row shows.
 */
#include "features/planotime/plano_control_rules.h"

PlanoDayKind planoDayKind(QDate day, QDate today) {
    if (day == today)
        return PlanoDayKind::today;
    if (day == today.addDays(-1))
        return PlanoDayKind::yesterday;
    return PlanoDayKind::older;
}

PlanoControls planoControls(const PlanoControlSituation &situation) {
    const bool today = situation.day == PlanoDayKind::today;
    const bool todayOrYesterday = today || situation.day == PlanoDayKind::yesterday;
    PlanoControls controls;
    // Start needs a resting row and stop a running one, so no row ever offers both; attendance
    // keeps its stop on yesterday, job time loses it, e.g. job time running yesterday offers no
    // stop.
    controls.presence = {.start = today && !situation.presenceRunning,
                         .stop = situation.presenceRunning && todayOrYesterday,
                         .add = situation.allowNew};
    controls.work = {.start = today && !situation.workRunning,
                     .stop = today && situation.workRunning,
                     .add = situation.allowNew};
    return controls;
}

// A running row without a stop action shows no button at all rather than falling back to start.
PlanoRowButton planoRowButton(bool running, const PlanoRowActions &actions) {
    if (running)
        return actions.stop ? PlanoRowButton::stop : PlanoRowButton::none;
    return actions.start ? PlanoRowButton::start : PlanoRowButton::none;
}
