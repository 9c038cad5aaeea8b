/*
 * Holds the fixed list of request-type wire names the portal knows and a membership test over that
 * list.
 */
#include "server/request_types.h"

#include <algorithm>

namespace planocloud {

const std::vector<std::string> &requestTypes() {
    // Built on the first call and kept for the program's lifetime; C++ runs this initialization
    // once even when threads call in together.
    static const std::vector<std::string> types = {
        "GET_ZRWKP_ACTIVITIES",
        "GET_ZRWKP_ACTIVITIES4OBJECT",
        "GET_ZRWKP_ACTIVITY",
        "GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST",
        "GET_ZRWKP_ACTIVITYCATEGORYLIST",
        "GET_ZRWKP_AWAYTIMES",
        "GET_ZRWKP_CONFIGDATA",
        "GET_ZRWKP_CONTACTLIST",
        "GET_ZRWKP_CONTACTSALESSTATISTICS",
        "GET_ZRWKP_PLANOTIME_DETAILTYPES",
        "GET_ZRWKP_PLANOTIME_REPORT",
        "GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE",
        "GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
        "GET_ZRWKP_FILE",
        "GET_ZRWKP_FILELIST",
        "GET_ZRWKP_FOLLOWUPITEM",
        "GET_ZRWKP_FOLLOWUPLIST",
        "GET_ZRWKP_FOLLOWUPLISTFILES",
        "GET_ZRWKP_JOBLIST",
        "GET_ZRWKP_JOBS4OBJECT",
        "GET_ZRWKP_JOBS4SALES",
        "GET_ZRWKP_OFFERTEMPLATES4SALES",
        "GET_ZRWKP_OPPORTUNITIES4OBJECT",
        "GET_ZRWKP_OPPORTUNITYLIST",
        "LOGIN",
        "LOGINDATA",
        "LOGOUT",
        "PING",
        "SET_ZRWKP_ACTIVITY",
        "SET_ZRWKP_AWAYTIMES",
        "SET_ZRWKP_CONTACT",
        "SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT",
        "SET_ZRWKP_PLANOTIME_REPORTPART",
        "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
        "SET_ZRWKP_FOLLOWUPITEM",
        "SET_ZRWKP_OFFERREQUEST",
        "SET_ZRWKP_OPPORTUNITY",
    };
    return types;
}

bool isKnownRequestType(const std::string &wireName) {
    const auto &types = requestTypes();
    // A linear, case-sensitive exact match, so "ping" or " PING" is unknown. The discovery pseudo
    // type is not in the list.
    return std::find(types.begin(), types.end(), wireName) != types.end();
}

} // namespace planocloud
