/*
 * Runs the demo seed only on an empty database and supplies repeatable GUIDs. seedDemoData builds
 * one SeedContext and passes it through the seed parts in a fixed order, inside one db.transaction
 * call. The GuidSource inside the context is shared, so each GUID depends on how many GUIDs the
 * earlier parts drew.
 */
#include "seed/seed.h"

#include "store/database.h"

#include <cstdio>

namespace planocloud::seed {

std::string GuidSource::next() {
    // Clears bits 12 to 15 and sets them to 4, so the third group always starts with "4". In the
    // low word the top two bits become binary 10.
    const std::uint64_t high = (m_random() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    const std::uint64_t low = (m_random() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(high >> 32), static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(high & 0xFFFF), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return buffer;
}

void seedDemoData(store::Database &db, int passwordHashIterations) {
    // Any tenant row counts as seeded, and the whole seed is then skipped.
    if (db.exists("SELECT 1 FROM tenants", {}))
        return;
    // Today is read once, so every part uses the same date even if the seed crosses midnight.
    SeedContext context{db, Date::today(), passwordHashIterations, {}, {}};
    db.transaction([&] {
        seedTenantsAndUsers(context);
        seedConfiguration(context);
        seedContactsAndSales(context);
        seedActivities(context);
        seedJobs(context);
        seedPlanoTime(context);
        seedAbsences(context);
        seedFollowUps(context);
        seedServiceReports(context);
        seedSecondCostItem(context);
    });
}

} // namespace planocloud::seed
