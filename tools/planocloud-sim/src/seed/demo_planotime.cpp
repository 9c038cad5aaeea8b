// Time recording of the demo tenant: service types per mode and job, several weeks of entries
// (some confirmed, one marked deleted), running recordings today and a closed month.
#include "seed/demo_ids.h"
#include "seed/seed.h"
#include "store/database.h"

#include <string>
#include <vector>

namespace planocloud::seed {

namespace {

// A detail type as stored in detail_types, with every field written unchanged. The value types
// carry format, suffix and label, while the time types leave them empty.
struct TypeSeed {
    const char *key;
    const char *name;
    const char *editorType;
    const char *format;
    const char *suffix;
    const char *label;
};

// The order of this array fixes the position column of the detail types.
const TypeSeed types[] = {
    {"work_time", "Arbeitszeit", ";editdatetime;", "", "", ""},
    {"work_time_netto", "Arbeitszeit (netto)", ";editdatetime;", "", "", ""},
    {"travel_time", "Fahrtzeit", ";editdatetime;editkmselector;", "", "", ""},
    {"travel_km", "Fahrtkilometer", ";editvalue;editkmselector;", "f1", "km", "Kilometer"},
    {"work_pieces", "Geprüfte Teile", ";editvalue;", "n0", "Stk.", "Anzahl"},
    {"work_standby", "Rufbereitschaft", ";editvalue;", "f2", "h", "Stunden"},
};

const char *const workModes[] = {"WORK_INSERT", "WORK_EDIT", "RECORDING_WORK_INSERT"};
const char *const recordingModes[] = {"RECORDING_WORK_START", "RECORDING_WORK_STOP"};
const char *const presenceModes[] = {"PRESENCE_INSERT", "PRESENCE_EDIT", "RECORDING_PRESENCE_INSERT"};

// One time entry. The fields after type have defaults, so the calls below may stop early, and the
// positional order matters: value, description, part GUID, signature GUID, deleted flag, licence
// plate, result. An empty end is used for recordings still running.
struct Entry {
    int staff;
    int createdBy;
    int job;
    std::string group;
    Date day;
    const char *begin;
    const char *end;
    const char *type;
    double value = 0;
    std::string description = {};
    std::string part = {};
    std::string signature = {};
    bool cacheDeleted = false;
    const char *licencePlate = "";
    const char *result = "ok";
};

// Looks up group and part GUIDs for the entries and inserts them. changed_us is numbered in call
// order, so each entry it writes gets a distinct, increasing value.
class EntryWriter {
public:
    explicit EntryWriter(SeedContext &context) : m_context(context) {}

    // Finds the person group GUID by job id and name without a tenant filter, so seedJobs must
    // have run first.
    std::string group(int job, const char *name) {
        return m_context.db.scalarText("SELECT guid FROM person_groups WHERE job_id = ? AND name = ?", {job, name});
    }
    // Finds a part by job id and part_number1, so a part with an empty first number cannot be
    // found here.
    std::string part(int job, const char *number) {
        return m_context.db.scalarText("SELECT guid FROM job_parts WHERE job_id = ? AND part_number1 = ?", {job, number});
    }

    // The tenant is nord only for nordPresence, and every other job is written under demo. shift
    // is fixed at 1 and km_selector at 'kmc'.
    void add(const Entry &entry) {
        m_context.db.execute(
            "INSERT INTO time_entries (guid, tenant, staff_id, created_by, job_id, person_group_guid, shift, "
            "report_date, employee_begin, employee_end, km_selector, licence_plate, employee_value, detail_type, "
            "description, result_key, part_guid, signature_guid, cache_is_deleted, changed_us) "
            "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, 'kmc', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {m_context.guids.next(), entry.job == ids::nordPresence ? ids::nordTenant : ids::demoTenant, entry.staff,
             entry.createdBy, entry.job, entry.group, entry.day.toString(), entry.begin, entry.end,
             entry.licencePlate, entry.value, entry.type, entry.description, entry.result, entry.part,
             entry.signature, entry.cacheDeleted, ++m_sequence});
    }

private:
    SeedContext &m_context;
    // Pre-incremented in add, so the first entry gets changed_us 1.
    long long m_sequence = 0;
};

} // namespace

// Detail types and offers are written for both tenants, then the entries. Groups and parts must
// already exist from seedJobs.
void seedPlanoTime(SeedContext &context) {
    auto &db = context.db;
    const Date today = context.today;
    // This counter is not reset per tenant, so demo types get positions 0 to 5 and nord types 6 to
    // 11.
    int position = 0;
    for (const char *tenant : {ids::demoTenant, ids::nordTenant}) {
        for (const TypeSeed &type : types)
            db.execute("INSERT INTO detail_types (tenant, key, position, name, editor_type, edit_value_format, "
                       "edit_value_suffix, edit_value_label) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       {tenant, type.key, position++, type.name, type.editorType, type.format, type.suffix, type.label});
        // A null job makes a general offer, and a job id limits the offer to that job.
        const auto offer = [&](const char *key, const char *mode, std::optional<int> job) {
            db.execute("INSERT INTO detail_type_offers (tenant, type_key, mode, job_id) VALUES (?, ?, ?, ?)",
                       {tenant, key, mode, job ? store::Value(*job) : store::Value(nullptr)});
        };
        // All six types in the three work modes, giving 18 rows per tenant.
        for (const char *mode : workModes)
            for (const TypeSeed &type : types)
                offer(type.key, mode, std::nullopt);
        // The recording modes offer only the three time types, giving 6 rows.
        for (const char *mode : recordingModes)
            for (const char *key : {"work_time", "work_time_netto", "travel_time"})
                offer(key, mode, std::nullopt);
        // The presence modes offer only work_time, giving 3 rows.
        for (const char *mode : presenceModes)
            offer("work_time", mode, std::nullopt);
        // Only demo gets the 8 job-bound offers on internalTraining.
        if (std::string(tenant) == ids::demoTenant) {
            // The internal job books only working time and standby.
            for (const char *mode : workModes) {
                offer("work_time", mode, ids::internalTraining);
                offer("work_standby", mode, ids::internalTraining);
            }
            for (const char *mode : recordingModes)
                offer("work_time", mode, ids::internalTraining);
        }
    }

    EntryWriter writer(context);
    const std::string maintenance = writer.group(ids::compressorService, "Wartung");
    const std::string travel = writer.group(ids::compressorService, "Fahrt");
    const std::string sorting = writer.group(ids::castingInspection, "Sortierprüfung");
    const std::string rework = writer.group(ids::castingInspection, "Nacharbeit");
    const std::string welding = writer.group(ids::weldingInspection, "Schweißnahtprüfung");
    // The GT-4711 part GUID attached to the casting entries below.
    const std::string housing = writer.part(ids::castingInspection, "GT-4711");

    // Six weeks of working days before today; the older ones confirmed by the customer.
    int dayIndex = 0;
    // 42 days are six full weeks, so the loop writes 30 working days; today itself is excluded.
    for (Date day = today.addDays(-42); day < today; day = day.addDays(1)) {
        if (day.isWeekend())
            continue;
        // Counts working days from 1, which drives the signing and the choice of job below.
        ++dayIndex;
        // Only days earlier than ten days ago with an odd dayIndex are signed, such as dayIndex 1
        // but not dayIndex 2. A signed day draws a GUID and gets a confirmation report.
        const std::string signature = today.addDays(-10) > day && dayIndex % 2 ? context.guids.next() : std::string();
        if (!signature.empty())
            db.execute("INSERT INTO confirmation_reports (guid, tenant, created_by, signature_date, signature_name, "
                       "special_info) VALUES (?, ?, ?, ?, 'Uwe Fischer', '')",
                       {signature, ids::demoTenant, ids::keller, day.toString() + " 15:50:00"});
        writer.add({ids::keller, ids::keller, ids::presencePlant, "", day, "07:30:00", "16:15:00", "work_time"});
        // Only the travel time, maintenance and travel_km entries carry the signature. Sorting,
        // welding and the other users' entries stay unsigned.
        writer.add({ids::keller, ids::keller, ids::compressorService, travel, day, "07:30:00", "08:00:00",
                    "travel_time", 0, "Anfahrt Klärwerk", "", signature, false, "OG-RI 412"});
        writer.add({ids::keller, ids::keller, ids::compressorService, maintenance, day, "08:00:00", "12:00:00",
                    "work_time", 0, "Wartung Kompressor 2 und 3, Ölwechsel", "", signature});
        // dayIndex 3 books welding in the afternoon. dayIndex 4 books sorting with batch 2404 and
        // 180 + 4 × 7 = 208 pieces.
        if (dayIndex % 3 == 0) {
            writer.add({ids::keller, ids::keller, ids::weldingInspection, welding, day, "12:45:00", "16:00:00",
                        "work_time", 0, "Sichtprüfung Rundnähte Behälter B4"});
        } else {
            writer.add({ids::keller, ids::keller, ids::castingInspection, sorting, day, "12:30:00", "16:00:00",
                        "work_time", 0, "Sortierprüfung Charge " + std::to_string(2400 + dayIndex), housing});
            writer.add({ids::keller, ids::keller, ids::castingInspection, sorting, day, "", "", "work_pieces",
                        180.0 + dayIndex * 7, "Geprüfte Gehäuse", housing});
        }
        // Kilometres are booked on days 1, 5, 9 and so on.
        if (dayIndex % 4 == 1)
            writer.add({ids::keller, ids::keller, ids::compressorService, travel, day, "", "", "travel_km", 38.5,
                        "Offenburg – Rheinau und zurück", "", signature, false, "OG-RI 412"});
        writer.add({ids::wagner, ids::wagner, ids::presencePlant, "", day, "06:00:00", "14:30:00", "work_time"});
        writer.add({ids::wagner, ids::wagner, ids::castingInspection, sorting, day, "06:00:00", "10:00:00",
                    "work_time", 0, "Sortierprüfung GT-4711", housing});
        writer.add({ids::wagner, ids::wagner, ids::castingInspection, rework, day, "10:15:00", "14:00:00",
                    "work_time", 0, "Entgraten an der Trennebene", housing});
        writer.add({ids::yilmaz, ids::yilmaz, ids::compressorService, maintenance, day, "07:30:00", "16:00:00",
                    "work_time", 0, "Wartung Druckluftstation"});
    }

    // Yesterday Markus Keller recorded an hour for Ahmet Yılmaz, and a wrong entry the server
    // has marked deleted; Sabine Wagner forgot to stop her attendance.
    const Date yesterday = today.addDays(-1);
    // staff is yilmaz but createdBy is keller.
    writer.add({ids::yilmaz, ids::keller, ids::castingInspection, rework, yesterday, "13:00:00", "14:00:00",
                "work_time", 0, "Nacharbeit Lunkerstellen (nachgetragen)", housing});
    // cacheDeleted set, so the later query for keller's casting days skips this entry.
    writer.add({ids::keller, ids::keller, ids::castingInspection, sorting, yesterday, "16:00:00", "16:30:00",
                "work_time", 0, "Doppelt erfasst", "", "", true});
    // The empty end leaves this attendance open.
    writer.add({ids::wagner, ids::wagner, ids::presencePlant, "", yesterday, "05:55:00", "", "work_time"});

    // Today: attendance and maintenance running since the morning.
    writer.add({ids::keller, ids::keller, ids::presencePlant, "", today, "07:30:00", "", "work_time"});
    writer.add({ids::keller, ids::keller, ids::compressorService, maintenance, today, "08:00:00", "", "work_time", 0,
                "Wartung Kompressor 1"});
    writer.add({ids::nordmann, ids::nordmann, ids::nordPresence, "", today, "07:00:00", "", "work_time"});

    // The month before last is closed for accounting and holds entries that can no longer change.
    const Date closed = today.addMonths(-2);
    // The month key is the first seven characters of the date text.
    db.execute("INSERT INTO closed_months (tenant, month) VALUES (?, ?)",
               {ids::demoTenant, closed.toString().substr(0, 7)});
    // The 10th moves past a weekend, so Saturday the 10th becomes Monday the 12th, still inside
    // the closed month.
    Date closedDay = Date{closed.year, closed.month, 10};
    while (closedDay.isWeekend())
        closedDay = closedDay.addDays(1);
    writer.add({ids::keller, ids::keller, ids::presencePlant, "", closedDay, "07:30:00", "16:00:00", "work_time"});
    writer.add({ids::keller, ids::keller, ids::compressorService, maintenance, closedDay, "08:00:00", "15:30:00",
                "work_time", 0, "Jahreswartung Kompressor 4"});
}

} // namespace planocloud::seed
