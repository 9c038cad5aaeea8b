#pragma once

#include "infrastructure/network/api_request.h"

// The user's follow-up items (documents to read or sign).
class RequestGetFollowupList : public ApiRequest {
public:
    RequestGetFollowupList() : ApiRequest(RequestType::getFollowupList) {}
};
