/*
 * Declares the request kinds as a scoped enum and an array that lists all of them in declaration
 * order for iteration. It also declares lookups from a kind to its wire text and to whether its
 * failures are quiet.
 */
#pragma once

// Every kind of request the app sends, with the name written into the envelope's request_type.

#include <QString>

#include <array>

// In the envelope each enumerator is written as its wireName text, never as its number.
enum class RequestType {
    getActivities,
    getActivities4Object,
    getActivity,
    getActivityAvailableMemberList,
    getActivityCategoryList,
    getAwayTimes,
    getConfigData,
    getContactList,
    getContactSalesStatistics,
    getPlanotimeDetailTypes,
    getPlanotimeReport,
    getPlanotimeReportPersons4DateRange,
    getPlanotimeReportPersonsDetails,
    getFile,
    getFileList,
    getFollowupItem,
    getFollowupList,
    getFollowupListFiles,
    getJobList,
    getJobs4Object,
    getJobs4Sales,
    getOfferTemplates4Sales,
    getOpportunities4Object,
    getOpportunityList,
    login,
    loginData,
    logout,
    ping,
    setActivity,
    setAwayTimes,
    setContact,
    setPlanotimeConfirmationReport,
    setPlanotimeReportPart,
    setPlanotimeReportPersonsDetails,
    setFollowupItem,
    setOfferRequest,
    setOpportunity,
};

// This list is kept by hand, so a new enumerator must be added both to the enum and here, with the
// size raised to match. If the size goes to 38 without a 38th entry, the missing slot is
// value-initialized to getActivities, the first enumerator.
inline constexpr std::array<RequestType, 37> allRequestTypes = {
    RequestType::getActivities,
    RequestType::getActivities4Object,
    RequestType::getActivity,
    RequestType::getActivityAvailableMemberList,
    RequestType::getActivityCategoryList,
    RequestType::getAwayTimes,
    RequestType::getConfigData,
    RequestType::getContactList,
    RequestType::getContactSalesStatistics,
    RequestType::getPlanotimeDetailTypes,
    RequestType::getPlanotimeReport,
    RequestType::getPlanotimeReportPersons4DateRange,
    RequestType::getPlanotimeReportPersonsDetails,
    RequestType::getFile,
    RequestType::getFileList,
    RequestType::getFollowupItem,
    RequestType::getFollowupList,
    RequestType::getFollowupListFiles,
    RequestType::getJobList,
    RequestType::getJobs4Object,
    RequestType::getJobs4Sales,
    RequestType::getOfferTemplates4Sales,
    RequestType::getOpportunities4Object,
    RequestType::getOpportunityList,
    RequestType::login,
    RequestType::loginData,
    RequestType::logout,
    RequestType::ping,
    RequestType::setActivity,
    RequestType::setAwayTimes,
    RequestType::setContact,
    RequestType::setPlanotimeConfirmationReport,
    RequestType::setPlanotimeReportPart,
    RequestType::setPlanotimeReportPersonsDetails,
    RequestType::setFollowupItem,
    RequestType::setOfferRequest,
    RequestType::setOpportunity,
};

// The envelope's request_type text, e.g. "GET_ZRWKP_ACTIVITIES".
const char *wireName(RequestType type);
// Latin-1 decoding is enough because every wire name is plain ASCII.
inline QString wireNameText(RequestType type) {
    return QString::fromLatin1(wireName(type));
}

// The requests of the login flow, whose failures are ordinary outcomes and never reported.
bool isQuietRequestType(RequestType type);
