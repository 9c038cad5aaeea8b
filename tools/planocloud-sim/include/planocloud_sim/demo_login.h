#pragma once

#include "planocloud_sim/rights.h"

#include <string>
#include <vector>

namespace planocloud {

// A login of the seeded demo tenants. The passwords are seed data of a test server and are
// printed by the program on purpose; the database holds only their hashes.
struct DemoLogin {
    std::string tenant;
    std::string username;
    std::string password;
    std::string fullName;
    Rights rights;
};

const std::vector<DemoLogin> &demoLogins();

// "planotime,sales,service" style list of the rights that are set; "none" when none is.
std::string rightsText(const Rights &rights);

} // namespace planocloud
