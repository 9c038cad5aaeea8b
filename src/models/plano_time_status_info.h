#pragma once

#include <QString>

// The time-recording status lines of the home page and the day view.
struct PlanoTimeStatusInfo {
    // "02:30 h, Arbeitsweg 00:45"
    QString workTime;
    // "08:00 h"
    QString presenceTime;
    // What is running right now.
    QString statusText;
};
