/*
 * Request that saves a time entry. Unlike the plain save requests such as the contact one,
 * buildData wraps the record's output in a `request_xml` element, one level deeper.
 */
#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

// Saves a time entry; the record writes its `reportpersondetail` element.
class RequestSetPlanotimeReportPersonDetails : public ApiRequest {
public:
    explicit RequestSetPlanotimeReportPersonDetails(RecordWriter details)
        : ApiRequest(RequestType::setPlanotimeReportPersonsDetails), m_record(std::move(details)) {}

    void buildData(XmlBuilder &builder) const override {
        builder.element("request_xml", [&] { m_record.buildInto(builder); });
    }

private:
    RecordWriter m_record;
};
