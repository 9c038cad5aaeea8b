#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace planocloud {

class EnvelopeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request envelope as posted to the portal: the common elements and the whole tree, whose
// request-specific elements the handlers read.
struct RequestEnvelope {
    std::shared_ptr<pugi::xml_document> document;
    pugi::xml_node root;
    std::string requestType;
    std::string tokenType;
    std::string token;
    std::string tenant;      // request_customer_name as sent
    std::string appId;
    std::string appVersion;
};

// Throws EnvelopeError when the text is not XML or its root is not "request". DTDs are
// neither loaded nor expanded.
RequestEnvelope parseRequestEnvelope(std::string_view body);

// A response envelope under construction.
class Reply {
public:
    std::string code = "200";
    std::string message;
    std::string data1;
    std::string data2;
    std::string data3;
    std::string simpleData;
    // A download answers raw bytes instead of an envelope.
    std::optional<std::string> fileBytes;

    // The data element, created on first use (a reply without one sends no data element).
    pugi::xml_node data();
    bool hasData() const { return static_cast<bool>(m_document); }

    std::string toXml(const std::string &date) const;

private:
    std::shared_ptr<pugi::xml_document> m_document;
};

// An envelope with only a code and a message.
std::string errorEnvelope(const std::string &code, const std::string &message, const std::string &date);

} // namespace planocloud
