#pragma once

#include "infrastructure/network/api_request.h"

// Whether the session token is still valid.
class RequestPing : public ApiRequest {
public:
    RequestPing() : ApiRequest(RequestType::ping) {}
};
