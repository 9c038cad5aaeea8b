/*
 * Request that saves an opportunity. The record writer passed in is moved in and kept, and
 * buildData lets it write the whole data part directly.
 */
#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

// Saves an opportunity; the record writes its `opportunity` element.
class RequestSetOpportunity : public ApiRequest {
public:
    explicit RequestSetOpportunity(RecordWriter opportunity)
        : ApiRequest(RequestType::setOpportunity), m_record(std::move(opportunity)) {}

    void buildData(XmlBuilder &builder) const override { m_record.buildInto(builder); }

private:
    RecordWriter m_record;
};
