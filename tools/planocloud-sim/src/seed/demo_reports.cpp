// A stored service report: m.keller's early shift of yesterday on the welding inspection, with a
// part that passed (times, one defect, the check instruction applied) and one with a locked piece.
#include "seed/demo_ids.h"
#include "seed/seed.h"
#include "store/database.h"

namespace planocloud::seed {

namespace {

// Part GUID by demo tenant, weldingInspection job and part_number1; the part must come from
// seedJobs.
std::string reportSeedPartGuid(store::Database &db, const char *number) {
    return db.scalarText("SELECT guid FROM job_parts WHERE tenant = ? AND job_id = ? AND part_number1 = ?",
                         {ids::demoTenant, ids::weldingInspection, number});
}

} // namespace

// Both report parts are for yesterday, shift 1. The defect and instruction rows refer to their
// report part by the GUID drawn before it is inserted.
void seedServiceReports(SeedContext &context) {
    store::Database &db = context.db;
    const std::string day = context.today.addDays(-1).toString();
    const std::string instruction =
        db.scalarText("SELECT guid FROM check_instructions WHERE tenant = ? AND job_id = ? AND name = ?",
                      {ids::demoTenant, ids::weldingInspection, "PA-SN-12"});

    const std::string roundSeam = context.guids.next();
    // 12 checked = 11 ok + 1 not ok, and that piece was reworked and passed afterwards.
    db.execute("INSERT INTO report_parts (guid, tenant, job_id, day, shift, part_guid, part_number1, description, "
               "serial_number, notes, date_start, date_end, count_checked, count_ok, count_notok, count_reworked, "
               "count_reworked_ok, changed_by) VALUES (?, ?, ?, ?, 1, ?, 'B4-SN-01', 'Rundnaht Behälter B4', "
               "'B4-2024-0117', 'Naht nach Nacharbeit erneut geprüft.', '07:15', '09:40', 12, 11, 1, 1, 1, ?)",
               {roundSeam, ids::demoTenant, ids::weldingInspection, day, reportSeedPartGuid(db, "B4-SN-01"),
                ids::keller});
    // The defect counts repeat the part's not-ok and rework counts.
    db.execute("INSERT INTO report_part_defects (tenant, report_part_guid, position, catalogue_number, "
               "error_description, count_notok, count_reworked, count_reworked_ok, count_failed, note, is_checked) "
               "VALUES (?, ?, 0, 'S-01', 'Pore', 1, 1, 1, 0, 'Pore ausgeschliffen und nachgeschweißt.', 1)",
               {ids::demoTenant, roundSeam});
    // Links the PA-SN-12 instruction looked up above.
    db.execute("INSERT INTO report_part_instructions (tenant, report_part_guid, position, instruction_guid) "
               "VALUES (?, ?, 0, ?)",
               {ids::demoTenant, roundSeam, instruction});

    const std::string lengthSeam = context.guids.next();
    // 4 checked = 3 ok + 1 failed, with no rework columns set.
    db.execute("INSERT INTO report_parts (guid, tenant, job_id, day, shift, part_guid, part_number1, description, "
               "count_checked, count_ok, count_failed, changed_by) "
               "VALUES (?, ?, ?, ?, 1, ?, 'B4-SN-02', 'Längsnaht Behälter B4', 4, 3, 1, ?)",
               {lengthSeam, ids::demoTenant, ids::weldingInspection, day, reportSeedPartGuid(db, "B4-SN-02"),
                ids::keller});
    // The one failed piece appears here as count_failed 1.
    db.execute("INSERT INTO report_part_defects (tenant, report_part_guid, position, catalogue_number, "
               "error_description, count_notok, count_failed, note) "
               "VALUES (?, ?, 0, 'S-04', 'Riss', 1, 1, 'Teil gesperrt, Rückmeldung an Fertigung.')",
               {ids::demoTenant, lengthSeam});
}

} // namespace planocloud::seed
