#pragma once

#include <cstdint>
#include <string>

namespace planocloud::workflow {

// The German names the server gives its workflow states; empty for an unknown state.
std::string jobStateName(std::int64_t state);
std::string offerStateName(std::int64_t state);
std::string opportunityStateName(std::int64_t state);
std::string contactStateName(std::int64_t state);

} // namespace planocloud::workflow
