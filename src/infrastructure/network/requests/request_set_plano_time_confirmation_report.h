#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/record_writer.h"

// Saves a signed proof of activity; the record writes its `confirmationreport` element.
class RequestSetPlanoTimeConfirmationReport : public ApiRequest {
public:
    explicit RequestSetPlanoTimeConfirmationReport(RecordWriter report)
        : ApiRequest(RequestType::setPlanotimeConfirmationReport), m_record(std::move(report)) {}

    void buildData(XmlBuilder &builder) const override {
        builder.element("request_xml", [&] { m_record.buildInto(builder); });
    }

private:
    RecordWriter m_record;
};
