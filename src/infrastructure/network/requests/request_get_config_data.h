/*
 * Sends only the common envelope fields, with no data elements after them.
 */
#pragma once

#include "infrastructure/network/api_request.h"

// The tenant's configuration entries.
class RequestGetConfigData : public ApiRequest {
public:
    RequestGetConfigData() : ApiRequest(RequestType::getConfigData) {}
};
