#pragma once

#include "infrastructure/network/api_request.h"

// The people an activity can be assigned to as owner.
class RequestGetActivityAvailableMemberList : public ApiRequest {
public:
    RequestGetActivityAvailableMemberList() : ApiRequest(RequestType::getActivityAvailableMemberList) {}

    void buildData(XmlBuilder &builder) const override {
        builder.element("membertype", "owner");
        builder.element("filter", QString());
    }
};
