#pragma once

#include "infrastructure/network/api_request.h"

// The files of the user's follow-up items.
class RequestGetFollowUpFilesList : public ApiRequest {
public:
    RequestGetFollowUpFilesList() : ApiRequest(RequestType::getFollowupListFiles) {}
};
