#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

// Saves a follow-up item (read or signed); the record writes its `followupitem` element.
class RequestSetFollowUpItem : public ApiRequest {
public:
    explicit RequestSetFollowUpItem(RecordWriter item)
        : ApiRequest(RequestType::setFollowupItem), m_record(std::move(item)) {}

    void buildData(XmlBuilder &builder) const override { m_record.buildInto(builder); }

private:
    RecordWriter m_record;
};
