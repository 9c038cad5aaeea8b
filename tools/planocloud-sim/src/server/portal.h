#pragma once

#include "handlers/handler.h"

#include <functional>
#include <string>
#include <string_view>

namespace planocloud {

class FaultSwitches;
class RequestLog;

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/xml; charset=utf-8";
};

// The portal: reads a posted envelope, applies the fault switches, checks token and tenant,
// runs the request kind's handler and writes the answer.
class Portal {
public:
    Portal(store::Database &db, FaultSwitches &faults, RequestLog &requests, ServerSettings settings,
           std::function<void(const std::string &)> log);

    // `pathTenant` is the tenant named by the portal address, empty for the default portal.
    HttpAnswer handle(std::string_view body, const std::string &pathTenant);

private:
    Reply run(const RequestEnvelope &envelope, const std::string &pathTenant);
    void checkSession(HandlerContext &context);

    store::Database &m_db;
    FaultSwitches &m_faults;
    RequestLog &m_requests;
    ServerSettings m_settings;
    std::function<void(const std::string &)> m_log;
    HandlerRegistry m_handlers;
};

// The answer of a malformed-XML fault: an envelope cut off in the middle.
inline constexpr const char *malformedAnswer =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><response><response_code>200</response_code><data><joblist><job><id>1</i";

inline constexpr const char *trailingWarning =
    "\n<br />\n<b>Warning</b>:  Cannot modify header information - headers already sent in "
    "<b>/var/www/interfaces/planocloud_zrwkp_v1.php</b> on line <b>212</b><br />\n";

} // namespace planocloud
