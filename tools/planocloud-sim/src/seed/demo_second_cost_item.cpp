// A second bookable job of the casting customer under another cost item, with Markus Keller's
// rework on it wherever he inspected castings: a proof of activity grouped by client takes both
// jobs, one grouped by cost item only the entry's own. Seeded last, so the GUIDs drawn before
// stay as they were.
#include "seed/demo_ids.h"
#include "seed/seed.h"
#include "store/database.h"

#include <cstdio>
#include <string>
#include <vector>

namespace planocloud::seed {

// Reads time_entries, so it must run after seedPlanoTime. It draws GUIDs for the cost item, the
// group, the group person and each entry, in that order.
void seedSecondCostItem(SeedContext &context) {
    auto &db = context.db;
    const Date today = context.today;
    char number[32];
    // Gives A-, the four-digit year and -1070.
    std::snprintf(number, sizeof number, "A-%04d-1070", today.year);
    db.execute("INSERT INTO jobs (id, tenant, job_number, offer_number, job_title, object_base_type, start_date, "
               "end_date, client_guid, client_person_guid, location_guid, location_person_guid, workflow_state, "
               "is_internal, is_presence, ccm_item_guid, ccm_item_name, work_name, offer_valid_until) "
               "VALUES (?, ?, ?, '', ?, 'job', ?, ?, ?, ?, ?, ?, 100, 0, 0, ?, ?, ?, '')",
               {ids::gearboxCoverRework, ids::demoTenant, std::string(number), "Nacharbeit Getriebedeckel GT-4712",
                today.addDays(-30).toString(), today.addDays(60).toString(), context.contact("kag"),
                context.contact("kag.kessler"), context.contact("kag.werk2"), context.contact("kag.roth"),
                context.guids.next(), "Nacharbeit", "Entgraten Getriebedeckel"});
    // Position 100 lies above the 0 to 10 used by the groups from seedJobs.
    const std::string group = context.guids.next();
    db.execute("INSERT INTO person_groups (guid, tenant, job_id, position, name, ccm_item_name, show_always) "
               "VALUES (?, ?, ?, 100, 'Entgraten', 'Nacharbeit', 0)",
               {group, ids::demoTenant, ids::gearboxCoverRework});
    db.execute("INSERT INTO person_group_persons (guid, tenant, group_guid, user_id, scheduled) VALUES (?, ?, ?, ?, 0)",
               {context.guids.next(), ids::demoTenant, group, ids::keller});

    // These are the working days from seedPlanoTime whose dayIndex is not divisible by 3, since
    // only those book keller's unsigned sorting work_time. The deleted duplicate alone adds no
    // day.
    std::vector<std::string> days;
    db.query("SELECT DISTINCT report_date FROM time_entries WHERE tenant = ? AND staff_id = ? AND job_id = ? "
             "AND detail_type = 'work_time' AND cache_is_deleted = 0 AND signature_guid = '' ORDER BY report_date",
             {ids::demoTenant, ids::keller, ids::castingInspection},
             [&](const store::Row &row) { days.push_back(row.text(0)); });
    // Pre-incremented, so changed_us starts at 1000001, above the values EntryWriter numbers from
    // 1.
    long long sequence = 1000000;
    // Each day gets 16:00 to 16:45, directly after the sorting entry that ends at 16:00.
    for (const std::string &day : days)
        db.execute("INSERT INTO time_entries (guid, tenant, staff_id, created_by, job_id, person_group_guid, shift, "
                   "report_date, employee_begin, employee_end, km_selector, licence_plate, employee_value, "
                   "detail_type, description, result_key, part_guid, signature_guid, cache_is_deleted, changed_us) "
                   "VALUES (?, ?, ?, ?, ?, ?, 1, ?, '16:00:00', '16:45:00', 'kmc', '', 0, 'work_time', "
                   "'Entgraten Deckel GT-4712', 'ok', '', '', 0, ?)",
                   {context.guids.next(), ids::demoTenant, ids::keller, ids::keller, ids::gearboxCoverRework, group,
                    day, ++sequence});
}

} // namespace planocloud::seed
