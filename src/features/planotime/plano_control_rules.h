#pragma once

// Which start, stop and add actions the two control rows of a day offer (attendance and job
// time), and which single button a row shows for them.

#include <QDate>

enum class PlanoDayKind { today, yesterday, older };

PlanoDayKind planoDayKind(QDate day, QDate today);

struct PlanoRowActions {
    bool start = false;
    bool stop = false;
    bool add = false;

    bool operator==(const PlanoRowActions &) const = default;
};

struct PlanoControlSituation {
    PlanoDayKind day = PlanoDayKind::today;
    bool presenceRunning = false;
    bool workRunning = false;
    // New entries may be added (the tenant's configuration).
    bool allowNew = false;
};

struct PlanoControls {
    PlanoRowActions presence;
    PlanoRowActions work;

    bool operator==(const PlanoControls &) const = default;
};

// Attendance starts only today when it does not run and stops while it runs today or yesterday;
// job time starts and stops only today; adding follows the configuration alone. The status card
// always shows today, so it asks with PlanoDayKind::today.
PlanoControls planoControls(const PlanoControlSituation &situation);

enum class PlanoRowButton { none, start, stop };

// A running row shows stop when it has a stop action, a resting row start when it has one.
PlanoRowButton planoRowButton(bool running, const PlanoRowActions &actions);
