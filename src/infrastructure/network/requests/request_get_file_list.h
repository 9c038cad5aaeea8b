#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// The check-instruction documents of a scope (what the two values hold is the caller's business).
class RequestGetFileList : public ApiRequest {
public:
    RequestGetFileList(QString scopeData1, QString scopeData2)
        : ApiRequest(RequestType::getFileList), m_scopeData1(std::move(scopeData1)),
          m_scopeData2(std::move(scopeData2)) {}

    void buildData(XmlBuilder &builder) const override;

private:
    QString m_scopeData1;
    QString m_scopeData2;
};
