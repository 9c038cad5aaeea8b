#pragma once

namespace httplib {
class Server;
}

namespace planocloud {

class AdminApi;
class ErrorCollector;
class FaultSwitches;

// "/admin/..." requests that change data and faults between requests; refused unless they come
// from the loopback interface.
void registerAdminRoutes(httplib::Server &server, AdminApi &admin, FaultSwitches &faults, ErrorCollector &errors);

} // namespace planocloud
