#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

// Sends a framework offer request; the record writes its `offerrequest` element.
class RequestSetOfferRequest : public ApiRequest {
public:
    explicit RequestSetOfferRequest(RecordWriter offerRequest)
        : ApiRequest(RequestType::setOfferRequest), m_record(std::move(offerRequest)) {}

    void buildData(XmlBuilder &builder) const override { m_record.buildInto(builder); }

private:
    RecordWriter m_record;
};
