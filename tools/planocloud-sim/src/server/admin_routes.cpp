/*
 * Registers loopback-only POST routes that change config, rights, closed months, portal addresses,
 * instruction documents, fault rules, token expiry and stored error reports while the simulator
 * runs. It also registers one GET that lists the error reports as XML. Each POST goes through
 * adminAction, which first calls adminAllowed to check the peer address, the Host header and the
 * admin header. It then runs the action and turns any std::exception into a 400 carrying its
 * message. Parameters come from the query or form; a missing one reads as an empty string.
 */
#include "server/admin_routes.h"

#include "planocloud_sim/admin.h"
#include "planocloud_sim/faults.h"
#include "server/error_collector.h"
#include "util/text.h"
#include "xml/xml_util.h"

#include <httplib.h>

#include <functional>
#include <stdexcept>

namespace planocloud {

namespace {

bool fromLoopback(const httplib::Request &request) {
    const std::string &address = request.remote_addr;
    return text::startsWith(address, "127.") || address == "::1" || address == "::ffff:127.0.0.1";
}

// The Host header without its port names the loopback: a page of another site whose name was
// made to resolve to 127.0.0.1 still sends its own name.
bool addressedToLoopback(const httplib::Request &request) {
    // "[::1]:8080" gives "::1" and "LOCALHOST:8080" gives "localhost". A "[" without "]" leaves an
    // empty host, which is refused.
    std::string host = text::lower(request.get_header_value("Host"));
    if (text::startsWith(host, "[")) {
        const auto end = host.find(']');
        host = end == std::string::npos ? std::string() : host.substr(1, end - 1);
    } else if (const auto colon = host.find(':'); colon != std::string::npos) {
        host = host.substr(0, colon);
    }
    // Requiring only digits and dots turns away names such as "127.example.com".
    const bool dottedNumbers = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "::1" || (text::startsWith(host, "127.") && dottedNumbers);
}

// A page in a browser cannot send a custom header across origins without a preflight, which
// this server never answers; together with the Host check no web page can drive it.
bool adminAllowed(const httplib::Request &request, httplib::Response &response) {
    // The address checks come first; both failures answer 403 with a German plain-text reason.
    if (!fromLoopback(request) || !addressedToLoopback(request)) {
        response.status = 403;
        response.set_content("Admin-Anfragen sind nur über die Loopback-Schnittstelle erlaubt.",
                             "text/plain; charset=utf-8");
        return false;
    }
    if (request.get_header_value(adminHeaderName) != "1") {
        response.status = 403;
        response.set_content(std::string("Admin-Anfragen brauchen den Header ") + adminHeaderName + ": 1.",
                             "text/plain; charset=utf-8");
        return false;
    }
    return true;
}

std::string param(const httplib::Request &request, const char *name) {
    return request.get_param_value(name);
}

// Only "1" or "true", in any case, count as set. A missing value or anything else is false.
bool flagParam(const httplib::Request &request, const char *name) {
    const std::string value = text::lower(param(request, name));
    return value == "1" || value == "true";
}

// A missing or unparsable value gives the fallback; a parsed value is cast to int.
int intParam(const httplib::Request &request, const char *name, int fallback) {
    return static_cast<int>(text::parseInt(param(request, name)).value_or(fallback));
}

// Runs an admin action: loopback only, "ok" on success, 400 with the reason otherwise.
void adminAction(httplib::Server &server, const char *path,
                 std::function<std::string(const httplib::Request &)> action) {
    // The action is captured by value, so it lives on in the registered handler.
    server.Post(path, [action](const httplib::Request &request, httplib::Response &response) {
        if (!adminAllowed(request, response))
            return;
        try {
            response.set_content(action(request), "text/plain; charset=utf-8");
        } catch (const std::exception &error) {
            response.status = 400;
            response.set_content(error.what(), "text/plain; charset=utf-8");
        }
    });
}

// Maps the kebab-case names to FaultKind; any other name throws and becomes a 400. longToken has
// no name here, so only loginWithLongToken sets it.
FaultKind faultKind(const std::string &name) {
    if (name == "envelope") return FaultKind::envelope;
    if (name == "login-without-token") return FaultKind::loginWithoutToken;
    if (name == "html-escaped") return FaultKind::htmlEscaped;
    if (name == "malformed-xml") return FaultKind::malformedXml;
    if (name == "http-status") return FaultKind::httpStatus;
    if (name == "empty-body") return FaultKind::emptyBody;
    if (name == "delay") return FaultKind::delay;
    if (name == "lost-answer") return FaultKind::lostAnswer;
    if (name == "trailing-text") return FaultKind::trailingText;
    throw std::invalid_argument("unknown fault kind: " + name);
}

// "2024-03" gives {2024, 3}, while "2024-13" and "2024" throw. The year is not range-checked.
std::pair<int, int> monthParam(const httplib::Request &request) {
    const auto parts = text::split(param(request, "month"), '-');
    const auto year = parts.size() == 2 ? text::parseInt(parts[0]) : std::nullopt;
    const auto month = parts.size() == 2 ? text::parseInt(parts[1]) : std::nullopt;
    if (!year || !month || *month < 1 || *month > 12)
        throw std::invalid_argument("month must be yyyy-MM");
    return {static_cast<int>(*year), static_cast<int>(*month)};
}

} // namespace

void registerAdminRoutes(httplib::Server &server, AdminApi &admin, FaultSwitches &faults, ErrorCollector &errors) {
    adminAction(server, "/admin/config", [&admin](const httplib::Request &request) {
        // With remove set, the key is deleted and any value parameter is ignored.
        if (flagParam(request, "remove"))
            admin.removeConfig(param(request, "tenant"), param(request, "key"));
        else
            admin.setConfig(param(request, "tenant"), param(request, "key"), param(request, "value"));
        return std::string("ok");
    });
    adminAction(server, "/admin/rights", [&admin](const httplib::Request &request) {
        admin.setRights(param(request, "tenant"), param(request, "user"),
                        {flagParam(request, "planotime"), flagParam(request, "sales"), flagParam(request, "service")});
        return std::string("ok");
    });
    adminAction(server, "/admin/closed-months", [&admin](const httplib::Request &request) {
        const auto [year, month] = monthParam(request);
        if (flagParam(request, "closed"))
            admin.closeMonth(param(request, "tenant"), year, month);
        else
            admin.openMonth(param(request, "tenant"), year, month);
        return std::string("ok");
    });
    adminAction(server, "/admin/portal-address", [&admin](const httplib::Request &request) {
        admin.setPortalAddress(param(request, "tenant"), param(request, "address"));
        return std::string("ok");
    });
    adminAction(server, "/admin/instruction-documents", [&admin](const httplib::Request &request) {
        // The request body carries the document bytes as sent. The route answers with what
        // addInstructionDocument returns, not "ok".
        const auto job = text::parseInt(param(request, "job"));
        if (!job)
            throw std::invalid_argument("job must be a number");
        return admin.addInstructionDocument(param(request, "tenant"), *job, param(request, "instruction"),
                                            param(request, "name"), request.body);
    });
    adminAction(server, "/admin/faults", [&faults](const httplib::Request &request) {
        Fault fault;
        fault.kind = faultKind(param(request, "kind"));
        fault.code = param(request, "code");
        fault.message = param(request, "message");
        // The defaults are status 500, no delay and times -1. A negative count is never decreased
        // by FaultSwitches::take, so such a fault repeats until it is cleared. An empty tenant or
        // type matches every request.
        fault.httpStatus = intParam(request, "status", 500);
        fault.delay = std::chrono::milliseconds(intParam(request, "ms", 0));
        fault.times = intParam(request, "times", -1);
        faults.add(param(request, "tenant"), param(request, "type"), fault);
        return std::string("ok");
    });
    adminAction(server, "/admin/faults/clear", [&faults](const httplib::Request &request) {
        // An empty tenant clears every rule and every expiry.
        faults.clear(param(request, "tenant"));
        return std::string("ok");
    });
    adminAction(server, "/admin/expire-tokens", [&faults](const httplib::Request &request) {
        faults.expireTokens(param(request, "tenant"));
        return std::string("ok");
    });
    adminAction(server, "/admin/error-reports/clear", [&errors](const httplib::Request &) {
        errors.clear();
        return std::string("ok");
    });
    // This GET does not go through adminAction, so it makes its own adminAllowed check.
    server.Get("/admin/error-reports", [&errors](const httplib::Request &request, httplib::Response &response) {
        if (!adminAllowed(request, response))
            return;
        pugi::xml_document document;
        pugi::xml_node list = document.append_child("errorreports");
        for (const ErrorReport &report : errors.reports()) {
            pugi::xml_node entry = list.append_child("errorreport");
            xml::add(entry, "project", report.project);
            xml::add(entry, "endpoint", report.endpoint);
            xml::add(entry, "body", report.body);
        }
        response.set_content(xml::serialize(document), "application/xml; charset=utf-8");
    });
}

} // namespace planocloud
