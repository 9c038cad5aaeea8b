/*
 * Maps each RequestType to the exact text the server expects in request_type, and marks the four
 * login-flow types as quiet. The names cannot be derived mechanically from the enumerators, so a
 * new type needs its server text written out here.
 */
#include "infrastructure/network/request_type.h"

const char *wireName(RequestType type) {
    // The switch lists every enumerator and has no default, so a compiler that checks switch
    // coverage can flag a new enumerator that lacks a case.
    switch (type) {
    case RequestType::getActivities:
        return "GET_ZRWKP_ACTIVITIES";
    case RequestType::getActivities4Object:
        return "GET_ZRWKP_ACTIVITIES4OBJECT";
    case RequestType::getActivity:
        return "GET_ZRWKP_ACTIVITY";
    case RequestType::getActivityAvailableMemberList:
        return "GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST";
    case RequestType::getActivityCategoryList:
        return "GET_ZRWKP_ACTIVITYCATEGORYLIST";
    case RequestType::getAwayTimes:
        return "GET_ZRWKP_AWAYTIMES";
    case RequestType::getConfigData:
        return "GET_ZRWKP_CONFIGDATA";
    case RequestType::getContactList:
        return "GET_ZRWKP_CONTACTLIST";
    case RequestType::getContactSalesStatistics:
        return "GET_ZRWKP_CONTACTSALESSTATISTICS";
    // The planotime names put an underscore after PLANOTIME, which the enumerator names do not
    // show.
    case RequestType::getPlanotimeDetailTypes:
        return "GET_ZRWKP_PLANOTIME_DETAILTYPES";
    case RequestType::getPlanotimeReport:
        return "GET_ZRWKP_PLANOTIME_REPORT";
    case RequestType::getPlanotimeReportPersons4DateRange:
        return "GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE";
    case RequestType::getPlanotimeReportPersonsDetails:
        return "GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS";
    case RequestType::getFile:
        return "GET_ZRWKP_FILE";
    case RequestType::getFileList:
        return "GET_ZRWKP_FILELIST";
    case RequestType::getFollowupItem:
        return "GET_ZRWKP_FOLLOWUPITEM";
    case RequestType::getFollowupList:
        return "GET_ZRWKP_FOLLOWUPLIST";
    case RequestType::getFollowupListFiles:
        return "GET_ZRWKP_FOLLOWUPLISTFILES";
    case RequestType::getJobList:
        return "GET_ZRWKP_JOBLIST";
    case RequestType::getJobs4Object:
        return "GET_ZRWKP_JOBS4OBJECT";
    case RequestType::getJobs4Sales:
        return "GET_ZRWKP_JOBS4SALES";
    case RequestType::getOfferTemplates4Sales:
        return "GET_ZRWKP_OFFERTEMPLATES4SALES";
    case RequestType::getOpportunities4Object:
        return "GET_ZRWKP_OPPORTUNITIES4OBJECT";
    case RequestType::getOpportunityList:
        return "GET_ZRWKP_OPPORTUNITYLIST";
    // The login-flow names carry no GET_/SET_ prefix. These four are also exactly the types
    // isQuietRequestType accepts.
    case RequestType::login:
        return "LOGIN";
    case RequestType::loginData:
        return "LOGINDATA";
    case RequestType::logout:
        return "LOGOUT";
    case RequestType::ping:
        return "PING";
    case RequestType::setActivity:
        return "SET_ZRWKP_ACTIVITY";
    case RequestType::setAwayTimes:
        return "SET_ZRWKP_AWAYTIMES";
    case RequestType::setContact:
        return "SET_ZRWKP_CONTACT";
    case RequestType::setPlanotimeConfirmationReport:
        return "SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT";
    case RequestType::setPlanotimeReportPart:
        return "SET_ZRWKP_PLANOTIME_REPORTPART";
    case RequestType::setPlanotimeReportPersonsDetails:
        return "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS";
    case RequestType::setFollowupItem:
        return "SET_ZRWKP_FOLLOWUPITEM";
    case RequestType::setOfferRequest:
        return "SET_ZRWKP_OFFERREQUEST";
    case RequestType::setOpportunity:
        return "SET_ZRWKP_OPPORTUNITY";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer. The
    // empty text then becomes an empty request_type element in the envelope.
    return "";
}

// Returns true only for these four types; every GET_ and SET_ type returns false.
bool isQuietRequestType(RequestType type) {
    return type == RequestType::login || type == RequestType::loginData || type == RequestType::ping ||
           type == RequestType::logout;
}
