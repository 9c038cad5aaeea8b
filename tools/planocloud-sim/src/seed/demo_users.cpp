// The demo tenants and their users. The demo passwords live only here: the database stores
// their hashes, and the program prints them so that a tester can log in.
#include "planocloud_sim/demo_login.h"
#include "seed/demo_ids.h"
#include "seed/documents.h"
#include "seed/seed.h"
#include "store/database.h"
#include "util/crypto.h"

#include <map>
#include <mutex>
#include <utility>

namespace planocloud {

namespace {

// Pairs a login with the fields that only the users table needs. The users whose carrier is 0 also
// have the carrier flag off.
struct DemoUser {
    int id;
    DemoLogin login;
    bool presenceCostCarrierEnabled;
    int presenceCostCarrier;
};

// The list is built once, on the first call, and the reference stays valid for the rest of the
// program. Its order is the order in which users are inserted and the order of demoLogins.
const std::vector<DemoUser> &demoUsers() {
    static const std::vector<DemoUser> users = {
        {seed::ids::keller, {"demo", "m.keller", "Keller-2024!", "Markus Keller", {true, true, true}}, true,
         seed::ids::presencePlant},
        {seed::ids::wagner, {"demo", "s.wagner", "Wagner-2024!", "Sabine Wagner", {true, false, true}}, false,
         seed::ids::presencePlant},
        {seed::ids::hoffmann, {"demo", "j.hoffmann", "Hoffmann-2024!", "Jonas Hoffmann", {false, true, false}}, false, 0},
        {seed::ids::braun, {"demo", "l.braun", "Braun-2024!", "Lena Braun", {false, false, false}}, false, 0},
        {seed::ids::yilmaz, {"demo", "a.yilmaz", "Yilmaz-2024!", "Ahmet Yılmaz", {true, false, true}}, false,
         seed::ids::presencePlant},
        {seed::ids::nordmann, {"nord", "p.nordmann", "Nordlicht-2024!", "Petra Nordmann", {true, true, true}}, false,
         seed::ids::nordPresence},
    };
    return users;
}

} // namespace

// Copies the login part of each user in the same order, once. The printed logins and the seeded
// users therefore come from the one list.
const std::vector<DemoLogin> &demoLogins() {
    static const std::vector<DemoLogin> logins = [] {
        std::vector<DemoLogin> result;
        for (const DemoUser &user : demoUsers())
            result.push_back(user.login);
        return result;
    }();
    return logins;
}

// Joins the rights that are set in the fixed order planotime, sales, service. For example {true,
// false, true} gives "planotime,service", and all false gives "none".
std::string rightsText(const Rights &rights) {
    std::string text;
    const auto append = [&](bool set, const char *name) {
        if (!set)
            return;
        // A comma goes only between names, so the text never starts with one.
        if (!text.empty())
            text += ',';
        text += name;
    };
    append(rights.planoTime, "planotime");
    append(rights.sales, "sales");
    append(rights.service, "service");
    return text.empty() ? "none" : text;
}

namespace seed {

namespace {

// Hashing is slow on purpose; a process that seeds many simulators (a test run) hashes each
// demo password once. Every user still has a salt of its own.
std::string cachedHash(const std::string &password, int iterations) {
    // The map is shared by every call in the process; the lock keeps seeds that run at the same
    // time from racing on it.
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, std::string> hashes;
    std::lock_guard guard(mutex);
    // operator[] inserts an empty string for a new key, so an empty hash means "not hashed yet".
    // The iteration count is part of the key, so another cost gets its own hash.
    auto &hash = hashes[{password, iterations}];
    if (hash.empty())
        hash = crypto::hashPassword(password, iterations);
    return hash;
}

} // namespace

// Inserts the two tenants first, then each demo user in list order.
void seedTenantsAndUsers(SeedContext &context) {
    context.db.execute("INSERT INTO tenants (code, company_name, company_logo, portal_address, database_key) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {ids::demoTenant, "Rheintal Industrieservice GmbH", companyLogoBase64(),
                        "/p%pv%/demo/interfaces/planocloud_zrwkp_v%iv%.php", "PC_RHEINTAL_01"});
    // The second tenant's logo is an empty literal in the SQL, so only four values are bound.
    context.db.execute("INSERT INTO tenants (code, company_name, company_logo, portal_address, database_key) "
                       "VALUES (?, ?, '', ?, ?)",
                       {ids::nordTenant, "Nordlicht Gebäudetechnik GmbH & Co. KG",
                        "/p%pv%/nord/interfaces/planocloud_zrwkp_v%iv%.php", "PC_NORDLICHT_01"});
    // client_user_id is always id + 1000. Each user draws the next GUID from the shared source, so
    // adding, removing or reordering users shifts every GUID drawn after this.
    for (const DemoUser &user : demoUsers()) {
        context.db.execute(
            "INSERT INTO users (id, tenant, username, password_hash, full_name, user_type, client_user_id, guid, "
            "allow_planotime, allow_sales, allow_service, presence_cost_carrier_enabled, presence_cost_carrier) "
            "VALUES (?, ?, ?, ?, ?, 'employee', ?, ?, ?, ?, ?, ?, ?)",
            {user.id, user.login.tenant, user.login.username,
             cachedHash(user.login.password, context.passwordHashIterations), user.login.fullName,
             user.id + 1000, context.guids.next(), user.login.rights.planoTime, user.login.rights.sales,
             user.login.rights.service, user.presenceCostCarrierEnabled, user.presenceCostCarrier});
    }
}

} // namespace seed

} // namespace planocloud
