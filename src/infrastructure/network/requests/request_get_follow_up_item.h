#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

// The contents of one follow-up item's file, named by the item's GUID, file name and version;
// answered with the file's bytes.
class RequestGetFollowUpItem : public ApiRequest {
public:
    RequestGetFollowUpItem(QString guid, QString fileName, int versionMajor, int versionMinor)
        : ApiRequest(RequestType::getFollowupItem), m_guid(std::move(guid)), m_fileName(std::move(fileName)),
          m_versionMajor(versionMajor), m_versionMinor(versionMinor) {}

    void buildData(XmlBuilder &builder) const override;

private:
    QString m_guid;
    QString m_fileName;
    int m_versionMajor;
    int m_versionMinor;
};
