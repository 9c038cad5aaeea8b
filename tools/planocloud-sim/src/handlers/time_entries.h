#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace planocloud {

namespace store {
class Database;
}

// Minutes since midnight of a stored begin or end: "HH:mm", "HH:mm:ss" or an ISO date-time.
std::optional<int> entryMinutes(const std::string &text);

// Appends the read form of a time entry (`reportpersondetail`) with every value the server
// derives: names of the linked job, activity and employee, readable times, the running flag.
void writeTimeEntry(store::Database &db, pugi::xml_node parent, const std::string &guid);

// Whether the type records begin and end.
bool typeHasTimes(store::Database &db, const std::string &tenant, const std::string &typeKey);

} // namespace planocloud
