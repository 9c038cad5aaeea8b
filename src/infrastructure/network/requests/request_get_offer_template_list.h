#pragma once

#include "infrastructure/network/api_request.h"

// The templates that framework offers are built from.
class RequestGetOfferTemplateList : public ApiRequest {
public:
    RequestGetOfferTemplateList() : ApiRequest(RequestType::getOfferTemplates4Sales) {}

    void buildData(XmlBuilder &builder) const override { builder.element("filtertitle", QString()); }
};
