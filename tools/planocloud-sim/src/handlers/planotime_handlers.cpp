// Time recording: a day's entries, the service types per job and mode, and saving an entry.
#include "handlers/handler.h"
#include "handlers/time_entries.h"

#include "util/crypto.h"
#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

#include <algorithm>
#include <set>
#include <vector>

namespace planocloud {

namespace {

// The only accepted values of mode in getDetailTypes. The same string is also matched against
// detail_type_offers.mode.
const std::set<std::string> editModes = {
    "WORK_INSERT",        "WORK_EDIT",           "PRESENCE_INSERT",    "PRESENCE_EDIT",
    "RECORDING_WORK_INSERT", "RECORDING_WORK_START", "RECORDING_WORK_STOP", "RECORDING_PRESENCE_INSERT",
};

// Lists the day's entries where the session user is either the staff member or the creator.
// Deleted rows are skipped, and rows are ordered by begin time and then by change time. All guids
// are gathered before any entry is written, so writeTimeEntry runs only after this query has
// finished.
void getDayEntries(HandlerContext &context, Reply &reply) {
    const Date day = requiredDay(context.root(), "date");
    std::vector<std::string> guids;
    context.db.query("SELECT guid FROM time_entries WHERE tenant = ? AND report_date = ? AND is_deleted = 0 "
                     "AND (staff_id = ? OR created_by = ?) ORDER BY employee_begin, changed_us",
                     {context.session.tenant, day.toString(), context.session.userId, context.session.userId},
                     [&](const store::Row &row) { guids.push_back(row.text(0)); });
    pugi::xml_node data = reply.data();
    xml::add(data, "userid", context.session.userId);
    pugi::xml_node list = data.append_child("reportpersonsdetails");
    for (const std::string &guid : guids)
        writeTimeEntry(context.db, list, guid);
}

// Returns the service types offered for a mode and job, minus the keys the client asks to hide.
void getDetailTypes(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const std::string &tenant = context.session.tenant;
    const std::string mode = text::trim(xml::text(root, "mode"));
    if (!editModes.count(mode))
        throw RequestError("400", "Unbekannter Bearbeitungsmodus: " + mode);
    // The date is only checked for presence and format; its value does not narrow the result.
    requiredDay(root, "date");
    const std::int64_t jobId = xml::integer(root, "jobid");
    // A jobid of 0 or absent means no job and selects the general offers. A negative id, or a
    // positive id unknown in the tenant, is answered as not found.
    if (jobId < 0 || (jobId > 0 && !context.db.exists("SELECT 1 FROM jobs WHERE tenant = ? AND id = ?", {tenant, jobId})))
        notFound("Der Auftrag " + std::to_string(jobId));
    // disabletypes is split on ';' and each key is trimmed, with blank parts dropped. For example,
    // "A; ;B " gives {A, B}.
    std::set<std::string> disabled;
    for (const std::string &key : text::split(xml::text(root, "disabletypes"), ';'))
        if (!text::trim(key).empty())
            disabled.insert(text::trim(key));
    // A job with rows of its own offers only those; every other job the general rows.
    const bool ownOffers = jobId > 0 && context.db.exists(
        "SELECT 1 FROM detail_type_offers WHERE tenant = ? AND job_id = ? AND mode = ?", {tenant, jobId, mode});
    pugi::xml_node list = reply.data().append_child("detailtypes");
    // ownOffers is bound twice as 1 or 0 and chooses one side of the OR. If job 7 has its own rows
    // for the mode, only rows with job_id 7 match. Otherwise only rows with a NULL job_id match.
    context.db.query("SELECT t.key, t.name, t.editor_type, t.edit_value_format, t.edit_value_suffix, t.edit_value_label "
                     "FROM detail_types t JOIN detail_type_offers o ON o.tenant = t.tenant AND o.type_key = t.key "
                     "WHERE t.tenant = ? AND o.mode = ? AND (? = 1 AND o.job_id = ? OR ? = 0 AND o.job_id IS NULL) "
                     "ORDER BY t.position",
                     {tenant, mode, ownOffers, jobId, ownOffers}, [&](const store::Row &row) {
                         // Hidden keys are filtered here, after the query, so the position order
                         // of the rest is kept.
                         if (disabled.count(row.text(0)))
                             return;
                         pugi::xml_node type = list.append_child("detailtype");
                         xml::add(type, "key", row.text(0));
                         xml::add(type, "name", row.text(1));
                         xml::add(type, "editortype", row.text(2));
                         xml::add(type, "editvalueformatstring", row.text(3));
                         xml::add(type, "editvalueformatstringsuffix", row.text(4));
                         xml::add(type, "editvaluelabel", row.text(5));
                         // Every type is sent with the default value "0".
                         xml::add(type, "editvaluedefault", "0");
                     });
}

// Throws 423 when the month of day is listed as closed for the tenant. The month key is the first
// seven characters of toString(), so "yyyy-MM-dd" becomes "yyyy-MM".
void refuseClosedMonth(HandlerContext &context, const Date &day) {
    const std::string month = day.toString().substr(0, 7);
    if (context.db.exists("SELECT 1 FROM closed_months WHERE tenant = ? AND month = ?", {context.session.tenant, month}))
        throw RequestError("423", "Der Monat " + day.toGerman().substr(3) + " ist bereits abgerechnet.");
}

// The saved fields of an existing entry that decide whether it may still be changed: its day, for
// the closed-month check, and its signature guid.
struct StoredEntry {
    Date day;
    std::string signatureGuid;
};

// Finds an entry only if it is not deleted and the session user is its staff member or creator;
// any other entry is treated as absent. A stored date that does not parse becomes a default Date.
std::optional<StoredEntry> storedEntry(HandlerContext &context, const std::string &guid) {
    std::optional<StoredEntry> stored;
    context.db.query("SELECT report_date, signature_guid FROM time_entries WHERE tenant = ? AND guid = ? "
                     "AND is_deleted = 0 AND (staff_id = ? OR created_by = ?)",
                     {context.session.tenant, guid, context.session.userId, context.session.userId},
                     [&](const store::Row &row) {
                         stored = StoredEntry{Date::parse(row.text(0)).value_or(Date{}), row.text(1)};
                     });
    return stored;
}

// Returns the trimmed time, or an empty string when the element is blank and not required. A
// non-blank value must be accepted by entryMinutes, otherwise the request gets a 400.
std::string checkedTime(pugi::xml_node entry, const char *element, bool required) {
    const std::string value = text::trim(xml::text(entry, element));
    if (value.empty()) {
        if (required)
            missingField(std::string("reportpersondetail/") + element);
        return value;
    }
    if (!entryMinutes(value))
        throw RequestError("400", std::string("Ungültige Uhrzeit in ") + element + ": " + value);
    return value;
}

// With no guid a new entry is created; with a guid the entry is updated, or deleted if is_deleted
// is set. Every check runs before any write, so a refused request changes nothing.
void setEntry(HandlerContext &context, Reply &reply) {
    requireRight(context.session, context.session.rights.planoTime, "die Zeiterfassung");
    const std::string &tenant = context.session.tenant;
    const pugi::xml_node entry = xml::at(context.root(), "request_xml/reportpersondetail");
    if (!entry)
        missingField("request_xml/reportpersondetail");
    const std::string guid = text::trim(xml::text(entry, "guid"));
    const auto stored = guid.empty() ? std::nullopt : storedEntry(context, guid);
    // A guid that names no visible entry is not found; it is never used to create a new one.
    if (!guid.empty() && !stored)
        notFound("Der Zeiteintrag " + guid);
    // The stored entry's own month and its signature are checked before deletion or update, so a
    // confirmed entry or one in a closed month cannot be removed.
    if (stored) {
        refuseClosedMonth(context, stored->day);
        if (!stored->signatureGuid.empty())
            throw RequestError("409", "Der Zeiteintrag ist per Tätigkeitsnachweis bestätigt und kann nicht mehr geändert werden.");
    }
    if (xml::flag(entry, "is_deleted")) {
        if (!stored)
            missingField("reportpersondetail/guid");
        // A soft delete: the row stays and only the flag and change time are set.
        context.db.execute("UPDATE time_entries SET is_deleted = 1, changed_us = ? WHERE guid = ?", {nowMicros(), guid});
        reply.message = "Zeiteintrag gelöscht.";
        return;
    }

    const Date day = requiredDay(entry, "date");
    // The new day is checked as well, so an entry cannot be moved into a closed month either.
    refuseClosedMonth(context, day);
    const std::int64_t jobId = xml::integer(entry, "jobid");
    if (jobId <= 0)
        missingField("reportpersondetail/jobid");
    bool presence = false;
    bool jobFound = false;
    // Only rows of base type 'job' count. Their is_presence flag decides whether a person group is
    // needed.
    context.db.query("SELECT is_presence FROM jobs WHERE tenant = ? AND id = ? AND object_base_type = 'job'",
                     {tenant, jobId}, [&](const store::Row &row) {
                         jobFound = true;
                         presence = row.integer(0) != 0;
                     });
    if (!jobFound)
        notFound("Der Auftrag " + std::to_string(jobId));
    const std::string typeKey = text::trim(xml::text(entry, "detailtype"));
    if (typeKey.empty())
        missingField("reportpersondetail/detailtype");
    if (!context.db.exists("SELECT 1 FROM detail_types WHERE tenant = ? AND key = ?", {tenant, typeKey}))
        throw RequestError("400", "Unbekannte Leistungsart: " + typeKey);
    const std::string groupGuid = text::trim(xml::text(entry, "persongroupguid"));
    // A person group is required only for jobs without presence. If one is given for any job, it
    // must belong to that job.
    if (groupGuid.empty() && !presence)
        missingField("reportpersondetail/persongroupguid");
    if (!groupGuid.empty() && !context.db.exists("SELECT 1 FROM person_groups WHERE guid = ? AND job_id = ?", {groupGuid, jobId}))
        notFound("Die Tätigkeit " + groupGuid + " des Auftrags " + std::to_string(jobId));
    const std::string partGuid = text::trim(xml::text(entry, "partguid"));
    if (!partGuid.empty() && !context.db.exists("SELECT 1 FROM job_parts WHERE guid = ? AND job_id = ?", {partGuid, jobId}))
        notFound("Das Auftragsteil " + partGuid + " des Auftrags " + std::to_string(jobId));

    // The begin time is required only when the service type records times; the end time is always
    // optional, so a running entry can be saved.
    const bool timed = typeHasTimes(context.db, tenant, typeKey);
    const std::string begin = checkedTime(entry, "employee_begin", timed);
    const std::string end = checkedTime(entry, "employee_end", false);
    // An end time earlier than the begin time is refused, but an equal one passes. For example,
    // 08:00 to 07:30 gives a 400, while 08:00 to 08:00 is stored.
    if (!begin.empty() && !end.empty() && *entryMinutes(end) < *entryMinutes(begin))
        throw RequestError("400", "Die Endzeit liegt vor der Startzeit.");

    std::int64_t staffId = xml::integer(entry, "staffid");
    // A staffid of 0 or none books the entry for the session user. Any other id must belong to the
    // same tenant.
    if (staffId == 0)
        staffId = context.session.userId;
    if (!context.db.exists("SELECT 1 FROM users WHERE tenant = ? AND id = ?", {tenant, staffId}))
        notFound("Der Mitarbeiter " + std::to_string(staffId));
    std::string kmSelector = text::trim(xml::text(entry, "employee_way_km"));
    if (kmSelector.empty())
        kmSelector = "kmc";
    if (kmSelector != "kmc" && kmSelector != "kmp" && kmSelector != "kma")
        throw RequestError("400", "Unbekannte Fahrtrolle: " + kmSelector);
    const std::string result = text::trim(xml::text(entry, "resultkey"));
    if (!result.empty() && result != "ok" && result != "notok")
        throw RequestError("400", "Unbekanntes Ergebnis: " + result);
    // A missing or unreadable value is saved as 0.0.
    const auto value = text::parseDecimal(xml::text(entry, "employee_value"));

    const std::string savedGuid = guid.empty() ? crypto::randomUuid() : guid;
    // The order matches the UPDATE's SET columns followed by the WHERE guid. The INSERT's column
    // list begins in the same order, and tenant and created_by are appended after it. The shift
    // defaults to 1.
    const store::Params values = {
        staffId, jobId, groupGuid, xml::integer(entry, "shift", 1), day.toString(), begin, end, kmSelector,
        xml::text(entry, "employee_way_licence_plate"), value.value_or(0.0), typeKey, xml::text(entry, "description"),
        result, partGuid, xml::text(entry, "problems"), xml::flag(entry, "is_outoforder"),
        xml::text(entry, "is_outoforder_cause"), xml::text(entry, "recommendations"), nowMicros(), savedGuid};
    if (stored) {
        context.db.execute("UPDATE time_entries SET staff_id = ?, job_id = ?, person_group_guid = ?, shift = ?, "
                           "report_date = ?, employee_begin = ?, employee_end = ?, km_selector = ?, licence_plate = ?, "
                           "employee_value = ?, detail_type = ?, description = ?, result_key = ?, part_guid = ?, "
                           "problems = ?, is_out_of_order = ?, out_of_order_cause = ?, recommendations = ?, "
                           "changed_us = ? WHERE guid = ?",
                           values);
        reply.message = "Zeiteintrag gespeichert.";
    } else {
        // The creator is recorded only on insert; an update keeps the original creator.
        store::Params insert = values;
        insert.push_back(tenant);
        insert.push_back(context.session.userId);
        context.db.execute("INSERT INTO time_entries (staff_id, job_id, person_group_guid, shift, report_date, "
                           "employee_begin, employee_end, km_selector, licence_plate, employee_value, detail_type, "
                           "description, result_key, part_guid, problems, is_out_of_order, out_of_order_cause, "
                           "recommendations, changed_us, guid, tenant, created_by) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           insert);
        reply.message = "Zeiteintrag angelegt.";
    }
    // Returns the guid of the saved entry, which for a new entry is the one just generated.
    reply.data1 = savedGuid;
}

} // namespace

void registerPlanoTimeHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", getDayEntries);
    registry.add("GET_ZRWKP_PLANOTIME_DETAILTYPES", getDetailTypes);
    registry.add("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", setEntry);
    // Registering the time handlers also registers the multi-day handlers.
    registerPlanoTimeWeekHandlers(registry);
}

} // namespace planocloud
