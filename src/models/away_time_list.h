#pragma once

#include "models/away_time.h"

#include <QList>
#include <QString>

#include <pugixml.hpp>

// The user's absences around a day, with the balances of the year.
struct AwayTimeList {
    QList<AwayTime> awayTimes;
    // The working-time account balance in hours, and the day of that balance as the server
    // formats it.
    double workaccountLast = 0;
    double sicknessThisYear = 0;
    double vacationRestThisYear = 0;
    QString workaccountLastDate;

    static AwayTimeList fromXml(const pugi::xml_node &data);
};
