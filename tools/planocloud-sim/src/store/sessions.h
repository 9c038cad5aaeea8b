#pragma once

#include "planocloud_sim/rights.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace planocloud {

// The user a valid token belongs to.
struct Session {
    std::string tenant;  // lower case
    std::int64_t userId = 0;
    std::int64_t clientUserId = 0;
    std::string username;
    std::string fullName;
    Rights rights;
};

} // namespace planocloud

namespace planocloud::store {

class Database;

// A token as the server knows it; the token itself is never stored, only its hash.
struct TokenRecord {
    std::string tenant;
    std::int64_t userId = 0;
    std::chrono::system_clock::time_point issued;
    bool expired = false;
    bool revoked = false;
};

std::string issueToken(Database &db, const std::string &tenant, std::int64_t userId, std::chrono::seconds lifetime);
std::optional<TokenRecord> findToken(Database &db, const std::string &token);
void revokeToken(Database &db, const std::string &token);

// The user with its current rights; none when the user is gone.
std::optional<Session> loadSession(Database &db, std::int64_t userId);
// The user of the tenant with that name (case ignored); none when there is none.
std::optional<std::int64_t> findUser(Database &db, const std::string &tenant, const std::string &username);
bool tenantExists(Database &db, const std::string &tenant);

} // namespace planocloud::store
