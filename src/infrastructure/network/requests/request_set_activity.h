#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

// Saves an activity; the record writes its `activity` element.
class RequestSetActivity : public ApiRequest {
public:
    explicit RequestSetActivity(RecordWriter activity)
        : ApiRequest(RequestType::setActivity), m_record(std::move(activity)) {}

    void buildData(XmlBuilder &builder) const override { m_record.buildInto(builder); }

private:
    RecordWriter m_record;
};
