#pragma once

#include "infrastructure/network/api_request.h"

// The activity categories offered for new activities.
class RequestGetActivityCategoryList : public ApiRequest {
public:
    RequestGetActivityCategoryList() : ApiRequest(RequestType::getActivityCategoryList) {}
};
