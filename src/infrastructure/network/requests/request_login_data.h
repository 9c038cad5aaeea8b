#pragma once

#include "infrastructure/network/api_request.h"

// The logged-in user's data; part of the start-up session check.
class RequestLoginData : public ApiRequest {
public:
    RequestLoginData() : ApiRequest(RequestType::loginData) {}
};
