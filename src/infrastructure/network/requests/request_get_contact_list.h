#pragma once

#include "infrastructure/network/api_request.h"

#include <QString>

struct ContactListOptions {
    QString contactGuids;
    QString parentContactGuid;
    int onlyPersons = 0;
    QString filter;
};

// Contacts, narrowed by GUIDs, a parent contact, persons only or a search text.
class RequestGetContactList : public ApiRequest {
public:
    explicit RequestGetContactList(ContactListOptions options = {})
        : ApiRequest(RequestType::getContactList), m_options(std::move(options)) {}

    void buildData(XmlBuilder &builder) const override;

private:
    ContactListOptions m_options;
};
