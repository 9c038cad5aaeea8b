/*
 * Maps the simulator's HTTP routes onto the objects in HttpServerParts and wraps an httplib
 * server's bind, serve and stop. A discovery GET is recorded in the request log and passes through
 * the fault switches under the discovery pseudo type. It then answers the tenant's portal address
 * as plain text. Portal POSTs, on the default path or a tenant path, go whole to Portal::handle,
 * and answer() copies the returned HttpAnswer into the response. Error-report POSTs become
 * ErrorReport entries in the collector. Routes are registered in the constructor, so an instance
 * needs only bind() and then run().
 */
#include "server/http_server.h"

#include "planocloud_sim/admin.h"
#include "planocloud_sim/faults.h"
#include "server/admin_routes.h"
#include "server/error_collector.h"
#include "server/portal.h"
#include "server/request_log.h"
#include "server/request_types.h"
#include "store/database.h"
#include "util/text.h"
#include "util/dates.h"
#include "xml/envelope.h"

#include <httplib.h>

#include <stdexcept>

namespace planocloud {

namespace {

// Simulator::discoveryUrl and defaultPortalUrl spell these same paths, so a change here must be
// made there too.
constexpr const char *discoveryPath = "/interfaces/planocloud_zrwkp_url.php";
constexpr const char *defaultPortalPath = "/interfaces/planocloud_zrwkp_v1.php";
// A tenant's portal: "/p<portal version>/<tenant>/interfaces/planocloud_zrwkp_v<interface version>.php".
constexpr const char *tenantPortalPattern = R"(/p([0-9]+)/([A-Za-z0-9_.-]+)/interfaces/planocloud_zrwkp_v([0-9]+)\.php)";
// The trailing slash is optional, so "/api/app/store" and "/api/app/store/" both match.
constexpr const char *errorReportPattern = R"(/api/([A-Za-z0-9_-]+)/(envelope|store)/?)";

// HttpAnswer defaults to an XML content type, so plain-text answers must set theirs.
void answer(httplib::Response &response, const HttpAnswer &result) {
    response.status = result.status;
    response.set_content(result.body, result.contentType.c_str());
}

} // namespace

std::string discoveryAnswer(store::Database &db, const std::string &code, const std::string &baseUrl) {
    const std::string address = db.scalarText("SELECT portal_address FROM tenants WHERE code = ?",
                                              {text::lower(text::trim(code))});
    if (address.empty() || text::startsWith(text::lower(address), "http"))
        return address;
    return baseUrl + address;
}

HttpServer::HttpServer(HttpServerParts parts, std::size_t maxBodyBytes, bool keepAlive)
    : m_parts(parts), m_server(std::make_unique<httplib::Server>()) {
    m_server->set_payload_max_length(maxBodyBytes);
    // Without keep-alive each connection carries one request.
    if (!keepAlive)
        m_server->set_keep_alive_max_count(1);
    addRoutes();
}

HttpServer::~HttpServer() = default;

int HttpServer::bind(const std::string &host, int port) {
    // Port 0 lets httplib pick a free port and return it; zero or less means the bind failed.
    if (port == 0) {
        const int bound = m_server->bind_to_any_port(host.c_str());
        if (bound <= 0)
            throw std::runtime_error("cannot bind " + host + " to a free port");
        return bound;
    }
    if (!m_server->bind_to_port(host.c_str(), port))
        throw std::runtime_error("cannot bind " + host + ":" + std::to_string(port));
    return port;
}

void HttpServer::run() {
    m_server->listen_after_bind();
}

void HttpServer::stop() {
    m_server->stop();
}

bool HttpServer::isRunning() const {
    return m_server->is_running();
}

void HttpServer::addRoutes() {
    httplib::Server &server = *m_server;
    // Each lambda gets a copy holding the same references, so every object behind HttpServerParts
    // must outlive the server.
    HttpServerParts parts = m_parts;

    // m_baseUrl is read per request, so setBaseUrl can follow bind once the real port is known.
    server.Get(discoveryPath, [this, parts](const httplib::Request &request, httplib::Response &response) {
        const std::string code = request.get_param_value("code");
        // Counted like the envelopes, so that a test can tell that a client did not ask at all.
        parts.requests.record(ReceivedRequest{discoveryRequestType, code, "", ""});
        // A delay sleeps and goes on to the next fault. A status, lost-answer, empty-body or
        // envelope fault ends the request without any lookup.
        for (const Fault &fault : parts.faults.take(code, discoveryRequestType)) {
            if (fault.kind == FaultKind::delay) {
                parts.faults.sleep(fault.delay);
            } else if (fault.kind == FaultKind::httpStatus || fault.kind == FaultKind::lostAnswer) {
                return answer(response, {fault.httpStatus, "Interner Serverfehler", "text/plain; charset=utf-8"});
            } else if (fault.kind == FaultKind::emptyBody) {
                return answer(response, {200, "", "text/plain; charset=utf-8"});
            } else if (fault.kind == FaultKind::envelope) {
                return answer(response, {200, fault.message, "text/plain; charset=utf-8"});
            }
        }
        answer(response, {200, discoveryAnswer(parts.db, code, m_baseUrl), "text/plain; charset=utf-8"});
    });

    server.Post(defaultPortalPath, [parts](const httplib::Request &request, httplib::Response &response) {
        answer(response, parts.portal.handle(request.body, std::string()));
    });

    // Only portal version 2 with interface version 1 is served;
    // "/p3/acme/interfaces/planocloud_zrwkp_v1.php" matches the pattern but gets a plain-text 404.
    server.Post(tenantPortalPattern, [parts](const httplib::Request &request, httplib::Response &response) {
        if (request.matches[1] != "2" || request.matches[3] != "1")
            return answer(response, {404, "Unbekannte Portal- oder Schnittstellenversion", "text/plain; charset=utf-8"});
        // Portal::run rejects an envelope whose trimmed, lowercased tenant differs from this
        // lowercased path tenant.
        answer(response, parts.portal.handle(request.body, text::lower(request.matches[2].str())));
    });

    server.Post(errorReportPattern, [parts](const httplib::Request &request, httplib::Response &response) {
        ErrorReport report;
        report.project = request.matches[1];
        report.endpoint = request.matches[2];
        report.auth = request.has_header("X-Sentry-Auth") ? request.get_header_value("X-Sentry-Auth")
                                                          : request.get_param_value("sentry_key");
        report.contentType = request.get_header_value("Content-Type");
        report.body = request.body;
        // Store bodies stay raw; every report is answered 200 with an empty JSON object.
        if (report.endpoint == "envelope")
            ErrorCollector::parseEnvelope(report);
        parts.errors.add(std::move(report));
        answer(response, {200, "{}", "application/json"});
    });

    registerAdminRoutes(server, parts.admin, parts.faults, parts.errors);

    // Bodies above the size limit never reach a handler; the portal still answers an envelope.
    server.set_error_handler([](const httplib::Request &request, httplib::Response &response) {
        // Both portal path forms contain this fragment; a 413 on any other path is left unchanged.
        if (response.status == 413 && request.path.find("/interfaces/planocloud_zrwkp_v") != std::string::npos)
            response.set_content(errorEnvelope("413", "Die Anfrage ist zu groß.", nowLocalIso()), "application/xml; charset=utf-8");
    });
}

} // namespace planocloud
