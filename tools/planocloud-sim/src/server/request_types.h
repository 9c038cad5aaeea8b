#pragma once

#include <string>
#include <vector>

namespace planocloud {

// The wire names of the 37 request kinds of the portal.
const std::vector<std::string> &requestTypes();
bool isKnownRequestType(const std::string &wireName);

// The pseudo request type under which faults of the portal discovery are switched.
inline constexpr const char *discoveryRequestType = "DISCOVERY";

} // namespace planocloud
