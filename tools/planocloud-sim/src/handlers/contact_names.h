#pragma once

#include <string>

namespace planocloud {

namespace store {
class Database;
}

// The name the server shows for a contact: "Company LegalForm" for a company, "Last, First" for
// a person; empty for an unknown GUID.
std::string contactDisplayName(store::Database &db, const std::string &guid);
bool contactExists(store::Database &db, const std::string &tenant, const std::string &guid);

} // namespace planocloud
