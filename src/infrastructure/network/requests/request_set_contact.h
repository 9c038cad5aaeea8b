#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

// Saves a contact; the record writes its `contact` element.
class RequestSetContact : public ApiRequest {
public:
    explicit RequestSetContact(RecordWriter contact)
        : ApiRequest(RequestType::setContact), m_record(std::move(contact)) {}

    void buildData(XmlBuilder &builder) const override { m_record.buildInto(builder); }

private:
    RecordWriter m_record;
};
