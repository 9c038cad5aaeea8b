#pragma once

#include "planocloud_sim/admin.h"
#include "planocloud_sim/demo_login.h"
#include "planocloud_sim/error_report.h"
#include "planocloud_sim/faults.h"
#include "planocloud_sim/received_request.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace planocloud {

struct SimulatorOptions {
    std::string host = "127.0.0.1";
    int port = 0;                 // 0 picks a free port
    std::string databasePath;     // empty: an in-memory database
    bool seed = false;            // fill the demo tenants when the database holds none yet
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    std::chrono::seconds tokenLifetime{12 * 3600};
    int passwordHashIterations = 100000;
    // Keep-alive connections make stop() wait until idle connections time out; off by default
    // so that tests stop at once.
    bool keepAlive = false;
    // Told one line per answered request (type, tenant, response code); never a secret.
    std::function<void(const std::string &)> log;
};

// The PlanoCloud test server: portal discovery, the portal with every request kind, the
// error-report collector and the admin requests, on threads of its own.
class Simulator {
public:
    explicit Simulator(SimulatorOptions options = {});
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    // Binds and starts serving; throws std::runtime_error when the address cannot be bound.
    void start();
    // Stops at once: requests in flight finish, waiting faults are cut short.
    void stop();
    bool isRunning() const;

    int port() const;
    std::string baseUrl() const;                              // "http://127.0.0.1:<port>"
    std::string discoveryUrl() const;                         // the discovery endpoint
    std::string portalUrl(const std::string &tenant = "demo") const; // the tenant's portal, placeholders applied
    std::string defaultPortalUrl() const;                     // the portal used without discovery
    std::string errorReportDsn(const std::string &project = "1") const;

    FaultSwitches &faults();
    AdminApi &admin();

    // The last envelope received per request type. The portal discovery counts as the type
    // "DISCOVERY" (its tenant is the code asked for, its body empty).
    std::map<std::string, ReceivedRequest> receivedRequests() const;
    std::optional<ReceivedRequest> lastRequest(const std::string &requestType) const;
    int requestCount(const std::string &requestType) const;
    void clearReceivedRequests();

    std::vector<ErrorReport> errorReports() const;
    void clearErrorReports();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace planocloud
