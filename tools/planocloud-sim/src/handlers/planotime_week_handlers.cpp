// Time recording over several days: the weekly overview rows and the proof of activity that
// confirms entries.
#include "handlers/contact_names.h"
#include "handlers/handler.h"
#include "handlers/time_entries.h"

#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

#include <map>
#include <tuple>
#include <vector>

namespace planocloud {

namespace {

// Maps 2 to the late shift and 4 to the night shift; 1 and any other value map to the early shift.
std::string shiftName(std::int64_t shift) {
    switch (shift) {
    case 2: return "Spätschicht";
    case 4: return "Nachtschicht";
    default: return "Frühschicht";
    }
}

// One overview row: a day's finished, timed entries of one job and activity, from the first
// begin to the last end, with the time between them that no entry covers as the break.
struct WeekRow {
    // The guid and descriptive fields come from the first entry in the group, which is the one
    // with the earliest begin time.
    std::string firstGuid;
    std::int64_t jobId = 0;
    std::string jobNumber, jobTitle, groupName, locationGuid;
    std::int64_t shift = 1;
    // begin and end are minutes since midnight. They start at 1440 and 0 so that the first entry's
    // times replace both. netto is the sum of the entries' lengths.
    int begin = 24 * 60, end = 0, netto = 0;
};

// Groups the session user's timed entries in the date range by day, job, person group and
// server-side deletion mark. Each group becomes one row.
void getWeekRows(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const Date start = requiredDay(root, "datestart");
    const Date end = requiredDay(root, "dateend");
    // The end may not come before the start, and the range may span at most 366 days; otherwise
    // the request gets a 400.
    if (end < start || start.daysUntil(end) > 366)
        throw RequestError("400", "Der Zeitraum ist ungültig.");
    // Each flag narrows the rows to presence or non-presence jobs. Setting both returns no rows.
    const bool presenceOnly = xml::flag(root, "ispresenceonly");
    const bool nonPresenceOnly = xml::flag(root, "isnonpresenceonly");

    // Entries the server marked deleted form rows of their own, flagged deleted.
    std::map<std::tuple<std::string, std::int64_t, std::string, bool>, WeekRow> rows;
    context.db.query(
        "SELECT e.guid, e.report_date, e.job_id, j.job_number, j.job_title, COALESCE(g.name, ''), j.location_guid, "
        "e.shift, e.employee_begin, e.employee_end, e.person_group_guid, e.cache_is_deleted FROM time_entries e "
        "JOIN jobs j ON j.id = e.job_id JOIN detail_types t ON t.tenant = e.tenant AND t.key = e.detail_type "
        "LEFT JOIN person_groups g ON g.guid = e.person_group_guid "
        "WHERE e.tenant = ? AND e.staff_id = ? AND e.is_deleted = 0 "
        "AND e.report_date BETWEEN ? AND ? AND instr(t.editor_type, ';editdatetime;') > 0 "
        "AND (? = 0 OR j.is_presence = 1) AND (? = 0 OR j.is_presence = 0) ORDER BY e.report_date, e.employee_begin",
        {context.session.tenant, context.session.userId, start.toString(), end.toString(), presenceOnly,
         nonPresenceOnly},
        [&](const store::Row &row) {
            const auto from = entryMinutes(row.text(8));
            const auto to = entryMinutes(row.text(9));
            // Entries with a missing or unreadable time, or one that does not end after it begins,
            // are left out. This keeps running entries out of the totals.
            if (!from || !to || *to <= *from)
                return;
            // Because the std::map is ordered by its key, the rows come out sorted by the date
            // string, then by job id, then by group guid.
            WeekRow &week = rows[{row.text(1), row.integer(2), row.text(10), row.integer(11) != 0}];
            if (week.firstGuid.empty()) {
                week.firstGuid = row.text(0);
                week.jobId = row.integer(2);
                week.jobNumber = row.text(3);
                week.jobTitle = row.text(4);
                week.groupName = row.text(5);
                week.locationGuid = row.text(6);
                week.shift = row.integer(7);
            }
            week.begin = std::min(week.begin, *from);
            week.end = std::max(week.end, *to);
            // For example, 08:00–10:00 and 10:30–12:00 give begin 480, end 720 and netto 210, so
            // the break is 720 − 480 − 210 = 30 minutes.
            week.netto += *to - *from;
        });

    pugi::xml_node list = reply.data().append_child("reportpersons");
    // The ids are numbered from 1 in output order; they are not database ids.
    int id = 0;
    for (const auto &[key, week] : rows) {
        pugi::xml_node row = list.append_child("reportperson");
        xml::add(row, "id", ++id);
        xml::add(row, "guid", week.firstGuid);
        xml::add(row, "jobid", week.jobId);
        xml::add(row, "date", std::get<0>(key) + "T00:00:00");
        xml::add(row, "jobnumber", week.jobNumber);
        xml::add(row, "jobnumbertitle", week.jobNumber + "\r\n" + week.jobTitle);
        xml::add(row, "persongroupname", week.groupName);
        xml::add(row, "time_begin", formatTimeOfDay(week.begin));
        xml::add(row, "time_end", formatTimeOfDay(week.end));
        // The break is clamped at 0 because overlapping entries can sum to more than the span. For
        // example, 08:00–10:00 and 09:00–11:00 give a 180-minute span but 240 minutes of netto.
        xml::add(row, "time_break", formatDuration(std::max(0, week.end - week.begin - week.netto)));
        xml::add(row, "time_netto", formatDuration(week.netto));
        xml::add(row, "locationname", contactDisplayName(context.db, week.locationGuid));
        xml::add(row, "isdeleted", std::get<3>(key) ? "1" : "0");
        xml::add(row, "shift", week.shift);
        xml::add(row, "shiftname", shiftName(week.shift));
    }
}

// Saves a signed proof of activity and stamps its guid on the listed entries. This makes setEntry
// refuse any further change to them with a 409.
void setConfirmationReport(HandlerContext &context, Reply &reply) {
    requireRight(context.session, context.session.rights.planoTime, "die Zeiterfassung");
    const std::string &tenant = context.session.tenant;
    const pugi::xml_node report = xml::at(context.root(), "request_xml/confirmationreport");
    if (!report)
        missingField("request_xml/confirmationreport");
    const std::string guid = text::trim(xml::text(report, "guid"));
    if (guid.empty())
        missingField("confirmationreport/guid");
    // A guid already used in another tenant is refused, so the upsert below cannot take over that
    // row.
    if (context.db.exists("SELECT 1 FROM confirmation_reports WHERE guid = ? AND tenant <> ?", {guid, tenant}))
        throw RequestError("409", "Der Tätigkeitsnachweis " + guid + " gehört zu einem anderen Mandanten.");
    std::vector<std::string> entries;
    // Each listed entry must be visible to the session user, not deleted, and finished, meaning it
    // has a non-blank end time.
    for (const pugi::xml_node item : report.child("reportpersondetails").children("reportpersondetailsguid")) {
        const std::string entry = text::trim(xml::innerText(item));
        bool running = false;
        bool found = false;
        context.db.query("SELECT employee_end FROM time_entries WHERE tenant = ? AND guid = ? AND is_deleted = 0 "
                         "AND (staff_id = ? OR created_by = ?)",
                         {tenant, entry, context.session.userId, context.session.userId}, [&](const store::Row &row) {
                             found = true;
                             running = text::trim(row.text(0)).empty();
                         });
        if (!found)
            notFound("Der Zeiteintrag " + entry);
        if (running)
            throw RequestError("409", "Der Zeiteintrag " + entry + " läuft noch und kann nicht bestätigt werden.");
        entries.push_back(entry);
    }
    // The empty check comes after the loop, so a bad guid in the list is reported before a missing
    // list.
    if (entries.empty())
        missingField("confirmationreport/reportpersondetails/reportpersondetailsguid");
    // If the guid already exists, only the signature fields are replaced; tenant and created_by
    // keep their first values.
    context.db.execute(
        "INSERT INTO confirmation_reports (guid, tenant, created_by, signature_date, signature_data, "
        "signature_data_staff, signature_name, special_info) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (guid) DO UPDATE SET signature_date = excluded.signature_date, "
        "signature_data = excluded.signature_data, signature_data_staff = excluded.signature_data_staff, "
        "signature_name = excluded.signature_name, special_info = excluded.special_info",
        {guid, tenant, context.session.userId, xml::text(report, "signature_date"), xml::text(report, "signature_data"),
         xml::text(report, "signature_data_staff"), xml::text(report, "signature_name"),
         xml::text(report, "specialinfo")});
    for (const std::string &entry : entries)
        context.db.execute("UPDATE time_entries SET signature_guid = ?, changed_us = ? WHERE guid = ?",
                           {guid, nowMicros(), entry});
    reply.message = "Tätigkeitsnachweis gespeichert.";
}

} // namespace

void registerPlanoTimeWeekHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE", getWeekRows);
    registry.add("SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT", setConfirmationReport);
}

} // namespace planocloud
