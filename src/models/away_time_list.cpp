/*
 * Reads the absences together with the year's balances; the three balances are read as decimals,
 * and the balance date stays the server's text.
 */
#include "models/away_time_list.h"

#include "platform/xml/xml_reader.h"

AwayTimeList AwayTimeList::fromXml(const pugi::xml_node &data) {
    return {
        .awayTimes = childList<AwayTime>(data, "awaytimes", "awaytime"),
        .workaccountLast = childDecimal(data, "workaccount_last"),
        .sicknessThisYear = childDecimal(data, "sickness_thisyear"),
        .vacationRestThisYear = childDecimal(data, "vacation_rest_thisyear"),
        .workaccountLastDate = childText(data, "workaccount_last_date"),
    };
}
