#pragma once

#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace planocloud {

class AdminApi;
class ErrorCollector;
class FaultSwitches;
class Portal;
class RequestLog;
namespace store {
class Database;
}

struct HttpServerParts {
    store::Database &db;
    Portal &portal;
    RequestLog &requests;
    FaultSwitches &faults;
    ErrorCollector &errors;
    AdminApi &admin;
};

// The HTTP side: discovery, portals, the error-report collector and the admin requests.
class HttpServer {
public:
    HttpServer(HttpServerParts parts, std::size_t maxBodyBytes, bool keepAlive);
    ~HttpServer();

    // Binds the address (port 0: a free one) and returns the port; throws when it cannot.
    int bind(const std::string &host, int port);
    // Serves until stop(); call on the serving thread after bind().
    void run();
    void stop();
    bool isRunning() const;
    void setBaseUrl(const std::string &url) { m_baseUrl = url; }

private:
    void addRoutes();

    HttpServerParts m_parts;
    std::unique_ptr<httplib::Server> m_server;
    std::string m_baseUrl;
};

// The discovery answer for a tenant code: the portal address as configured, "" when none.
std::string discoveryAnswer(store::Database &db, const std::string &code, const std::string &baseUrl);

} // namespace planocloud
