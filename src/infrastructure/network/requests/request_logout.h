#pragma once

#include "infrastructure/network/api_request.h"

// Ends the server session.
class RequestLogout : public ApiRequest {
public:
    RequestLogout() : ApiRequest(RequestType::logout) {}
};
