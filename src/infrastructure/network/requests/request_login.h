#pragma once

#include "infrastructure/network/api_request.h"
#include "infrastructure/network/person.h"

// Logs in; the answer's response_data2 is the new session token. The credentials are the only
// request fields that sit inside a `data` element.
class RequestLogin : public ApiRequest {
public:
    explicit RequestLogin(Person person) : ApiRequest(RequestType::login), m_person(std::move(person)) {}

    void buildData(XmlBuilder &builder) const override {
        builder.element("data", [&] {
            builder.element("username", m_person.username);
            builder.element("password", m_person.password);
            builder.element("clientcode", m_person.clientCode);
        });
    }

private:
    Person m_person;
};
