#pragma once

#include "util/dates.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace planocloud::store {
class Database;
}

namespace planocloud::seed {

// Fills the demo tenants when the database holds no tenant yet. Deterministic: the same day
// gives the same data; dates are relative to today, so the demo always shows current data.
void seedDemoData(store::Database &db, int passwordHashIterations);

// Version 4 UUIDs from a fixed sequence, so that every seed gives the same GUIDs.
class GuidSource {
public:
    std::string next();

private:
    std::mt19937_64 m_random{20240611};
};

struct SeedContext {
    store::Database &db;
    Date today;
    int passwordHashIterations;
    GuidSource guids;
    // GUIDs of seeded contacts by a short handle ("swr", "swr.brenner"), for the later parts.
    std::map<std::string, std::string> contacts;

    const std::string &contact(const std::string &handle) const { return contacts.at(handle); }
};

// The parts of the seed, in the order they run; later parts use the ids of earlier ones.
void seedTenantsAndUsers(SeedContext &context);
void seedConfiguration(SeedContext &context);
void seedContactsAndSales(SeedContext &context);
void seedActivities(SeedContext &context);
void seedJobs(SeedContext &context);
void seedPlanoTime(SeedContext &context);
void seedAbsences(SeedContext &context);
void seedFollowUps(SeedContext &context);
void seedServiceReports(SeedContext &context);
void seedSecondCostItem(SeedContext &context);

} // namespace planocloud::seed
