/*
 * Owns every part of one simulator instance and serves its HTTP side on a background thread. Impl
 * builds the database, fault switches, request log, error collector, admin API and portal. start()
 * builds an HttpServer over them, binds it and runs it on the thread. stop() tears the server down
 * so start() can run again. The URL helpers derive addresses from the bound port, and the rest
 * forward to the request log, error collector and fault switches.
 */
#include "planocloud_sim/simulator.h"

#include "seed/seed.h"
#include "server/error_collector.h"
#include "server/http_server.h"
#include "server/portal.h"
#include "server/request_log.h"
#include "store/database.h"
#include "store/schema.h"

#include <thread>

namespace planocloud {

struct Simulator::Impl {
    explicit Impl(SimulatorOptions opts)
        : options(std::move(opts)), db(options.databasePath), admin(db, options.passwordHashIterations),
          portal(db, faults, requests, ServerSettings{options.tokenLifetime, options.passwordHashIterations},
                 options.log) {}

    // Members are built in declaration order, so db, faults and requests exist before admin and
    // portal take references to them.
    SimulatorOptions options;
    store::Database db;
    FaultSwitches faults;
    RequestLog requests;
    ErrorCollector errors;
    AdminApi admin;
    Portal portal;
    std::unique_ptr<HttpServer> server;
    // Destroyed first; a joinable thread at destruction ends the program, which is why the
    // destructor calls stop().
    std::thread thread;
    int port = 0;
};

Simulator::Simulator(SimulatorOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {
    store::createSchema(m_impl->db);
    if (m_impl->options.seed)
        seed::seedDemoData(m_impl->db, m_impl->options.passwordHashIterations);
}

Simulator::~Simulator() {
    stop();
}

void Simulator::start() {
    if (m_impl->server)
        return;
    auto server = std::make_unique<HttpServer>(
        HttpServerParts{m_impl->db, m_impl->portal, m_impl->requests, m_impl->faults, m_impl->errors,
                        m_impl->admin},
        m_impl->options.maxBodyBytes, m_impl->options.keepAlive);
    // Bound before being stored, so a throwing bind leaves no server and start() can be tried
    // again.
    m_impl->port = server->bind(m_impl->options.host, m_impl->options.port);
    m_impl->server = std::move(server);
    // Only after bind is port 0 replaced by the real port.
    m_impl->server->setBaseUrl(baseUrl());
    m_impl->faults.resume();
    m_impl->thread = std::thread([server = m_impl->server.get()] { server->run(); });
    // stop() only reaches a server whose accept loop runs.
    while (!m_impl->server->isRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Simulator::stop() {
    if (!m_impl->server)
        return;
    m_impl->faults.interrupt();
    m_impl->server->stop();
    // The server is reset only after the join, since the thread holds a raw pointer to it.
    m_impl->thread.join();
    m_impl->server.reset();
}

bool Simulator::isRunning() const {
    return m_impl->server && m_impl->server->isRunning();
}

int Simulator::port() const {
    return m_impl->port;
}

std::string Simulator::baseUrl() const {
    const std::string &host = m_impl->options.host;
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(m_impl->port);
}

std::string Simulator::discoveryUrl() const {
    return baseUrl() + "/interfaces/planocloud_zrwkp_url.php";
}

std::string Simulator::portalUrl(const std::string &tenant) const {
    std::string address = discoveryAnswer(m_impl->db, tenant, baseUrl());
    // These values are the only versions the tenant route accepts. Each placeholder is four
    // characters long, which the fixed replace length relies on.
    for (const auto &[placeholder, value] : {std::pair{"%iv%", "1"}, std::pair{"%pv%", "2"}}) {
        for (auto at = address.find(placeholder); at != std::string::npos; at = address.find(placeholder))
            address.replace(at, 4, value);
    }
    return address.empty() ? defaultPortalUrl() : address;
}

std::string Simulator::defaultPortalUrl() const {
    return baseUrl() + "/interfaces/planocloud_zrwkp_v1.php";
}

std::string Simulator::errorReportDsn(const std::string &project) const {
    const std::string base = baseUrl();
    return "http://simulatorkey@" + base.substr(std::string("http://").size()) + "/" + project;
}

FaultSwitches &Simulator::faults() {
    return m_impl->faults;
}

AdminApi &Simulator::admin() {
    return m_impl->admin;
}

std::map<std::string, ReceivedRequest> Simulator::receivedRequests() const {
    return m_impl->requests.last();
}

std::optional<ReceivedRequest> Simulator::lastRequest(const std::string &requestType) const {
    return m_impl->requests.last(requestType);
}

int Simulator::requestCount(const std::string &requestType) const {
    return m_impl->requests.count(requestType);
}

void Simulator::clearReceivedRequests() {
    m_impl->requests.clear();
}

std::vector<ErrorReport> Simulator::errorReports() const {
    return m_impl->errors.reports();
}

void Simulator::clearErrorReports() {
    m_impl->errors.clear();
}

} // namespace planocloud
