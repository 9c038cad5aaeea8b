#pragma once

#include "planocloud_sim/rights.h"

#include <optional>
#include <string>

namespace planocloud {

namespace store {
class Database;
}

// Every admin request over HTTP carries this header with the value "1", and a Host header that
// names the loopback ("127.0.0.1:<port>", "localhost:<port>", "[::1]:<port>").
inline constexpr const char *adminHeaderName = "X-Sim-Admin";

// Changes the data between requests, for tests and for the admin requests on loopback. Every
// operation throws std::invalid_argument for an unknown tenant or user and takes effect with
// the next request.
class AdminApi {
public:
    AdminApi(store::Database &database, int passwordHashIterations);

    // Adds or replaces a configuration entry; the key is kept exactly as given (so an upper-case
    // key is a different entry than its lower-case form).
    void setConfig(const std::string &tenant, const std::string &key, const std::string &value);
    void removeConfig(const std::string &tenant, const std::string &key);
    std::optional<std::string> config(const std::string &tenant, const std::string &key) const;

    void setRights(const std::string &tenant, const std::string &username, Rights rights);
    Rights rights(const std::string &tenant, const std::string &username) const;
    void setPresenceCostCarrierEnabled(const std::string &tenant, const std::string &username,
                                       bool enabled);
    // Adds a user (or replaces its password and rights); the password is stored hashed.
    void addUser(const std::string &tenant, const std::string &username, const std::string &password,
                 const std::string &fullName, Rights rights);

    // Months closed for accounting: saving a time entry dated in one answers "423".
    void closeMonth(const std::string &tenant, int year, int month);
    void openMonth(const std::string &tenant, int year, int month);
    bool isMonthClosed(const std::string &tenant, int year, int month) const;

    // The text the discovery answers for the tenant: a full address, or a path that is appended
    // to the server's address. It may hold "%pv%" and "%iv%". An empty text makes the discovery
    // answer an empty body (so the client falls back to the default portal).
    void setPortalAddress(const std::string &tenant, const std::string &address);

    // Attaches a document to the check instruction of that name of the job; returns the
    // document's GUID. The file name and the content are stored as given (empty, "tool.exe",
    // "a:b/c.pdf" alike).
    std::string addInstructionDocument(const std::string &tenant, long long jobId, const std::string &instructionName,
                                       const std::string &fileName, const std::string &bytes);

private:
    int userId(const std::string &tenant, const std::string &username) const;
    void requireTenant(const std::string &tenant) const;

    store::Database &m_database;
    int m_passwordHashIterations;
};

} // namespace planocloud
