#pragma once

#include <string>
#include <vector>

namespace planocloud {

// One item of an error-report envelope: its header line and its payload, as sent.
struct ErrorReportItem {
    std::string type;     // the "type" of the item header ("event", "transaction", ...)
    std::string header;   // the item header (JSON text)
    std::string payload;  // the item payload (usually JSON text)
};

// One error report as the collector received it.
struct ErrorReport {
    std::string project;       // the project id of the endpoint path
    std::string endpoint;      // "envelope" or "store"
    std::string auth;          // the X-Sentry-Auth header, or the sentry_key query parameter
    std::string contentType;
    std::string body;          // the raw (decoded) body
    std::string envelopeHeader;            // the first line of an envelope body
    std::vector<ErrorReportItem> items;    // the items of an envelope body

    // Whether the body contains the text anywhere (a convenience for tests).
    bool contains(const std::string &text) const { return body.find(text) != std::string::npos; }
};

} // namespace planocloud
