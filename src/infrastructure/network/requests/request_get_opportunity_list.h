/*
 * Requests the user's opportunities. Only the request type is set, and buildData is not
 * overridden.
 */
#pragma once

#include "infrastructure/network/api_request.h"

// The user's opportunities.
class RequestGetOpportunityList : public ApiRequest {
public:
    RequestGetOpportunityList() : ApiRequest(RequestType::getOpportunityList) {}
};
