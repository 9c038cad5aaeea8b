#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// The contents of one check-instruction document; answered with the file's bytes.
class RequestGetFile : public ApiRequest {
public:
    RequestGetFile(QString scopeData1, QString scopeData2, QString fileGuid)
        : ApiRequest(RequestType::getFile), m_scopeData1(std::move(scopeData1)),
          m_scopeData2(std::move(scopeData2)), m_fileGuid(std::move(fileGuid)) {}

    void buildData(XmlBuilder &builder) const override;

private:
    QString m_scopeData1;
    QString m_scopeData2;
    QString m_fileGuid;
};
