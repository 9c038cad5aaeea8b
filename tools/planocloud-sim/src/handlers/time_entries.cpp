/*
 * Reads stored time entries back in the form the client expects. entryMinutes turns a stored begin
 * or end into minutes since midnight, whether it is written as a bare time or as a date-time.
 * writeTimeEntry loads one entry joined with its job, employee, person group and detail type, then
 * derives readable times, a duration and a running flag. Time fields appear only when the detail
 * type's editor_type contains the ";editdatetime;" marker, and typeHasTimes applies the same test
 * to a type key.
 */
#include "handlers/time_entries.h"

#include "handlers/contact_names.h"
#include "store/database.h"
#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

namespace planocloud {

// A trimmed text of at least 16 characters that Date::parse accepts is treated as a date-time, and
// the five characters from index 11 are read. For example, "<date>T08:30:00" yields "08:30", which
// is 510 minutes. Any other text is parsed whole as a time of day.
std::optional<int> entryMinutes(const std::string &text) {
    const std::string trimmed = text::trim(text);
    if (trimmed.size() >= 16 && Date::parse(trimmed))
        return parseTimeOfDay(trimmed.substr(11, 5));
    return parseTimeOfDay(trimmed);
}

// True only when the type's editor_type contains ";editdatetime;" with both semicolons.
bool typeHasTimes(store::Database &db, const std::string &tenant, const std::string &typeKey) {
    return db.scalarText("SELECT editor_type FROM detail_types WHERE tenant = ? AND key = ?", {tenant, typeKey})
               .find(";editdatetime;")
           != std::string::npos;
}

namespace {

// An absent value becomes an empty string, so unparseable times appear blank.
std::string readable(const std::optional<int> &minutes) {
    return minutes ? formatTimeOfDay(*minutes) : std::string();
}

} // namespace

// The entry is selected by guid alone, and the inner join drops any entry whose job row is
// missing. The row indices used below follow the SELECT column order, so a new column must be
// added at the end or every index after it must shift.
void writeTimeEntry(store::Database &db, pugi::xml_node parent, const std::string &guid) {
    db.query(
        "SELECT e.guid, e.staff_id, u.full_name, e.job_id, j.job_number, j.job_title, j.client_guid, j.location_guid, "
        "e.person_group_guid, g.name, g.ccm_item_name, j.is_presence, e.cache_is_deleted, j.ccm_item_guid, "
        "e.employee_begin, e.employee_end, e.report_date, e.description, e.km_selector, e.licence_plate, "
        "e.employee_value, e.part_guid, e.result_key, e.problems, e.is_out_of_order, e.out_of_order_cause, "
        "e.recommendations, t.key, t.name, t.editor_type, t.edit_value_format, t.edit_value_suffix, "
        "t.edit_value_label, e.shift, e.signature_guid, j.ccm_item_name, e.tenant "
        "FROM time_entries e JOIN jobs j ON j.id = e.job_id LEFT JOIN users u ON u.id = e.staff_id "
        "LEFT JOIN person_groups g ON g.guid = e.person_group_guid "
        "LEFT JOIN detail_types t ON t.tenant = e.tenant AND t.key = e.detail_type WHERE e.guid = ?",
        {guid}, [&](const store::Row &row) {
            const std::string editorType = row.text(29);
            const bool timed = editorType.find(";editdatetime;") != std::string::npos;
            const std::string begin = row.text(14);
            const std::string end = row.text(15);
            // An entry counts as running when its type records times, it has a begin, and its end
            // is still blank.
            const bool running = timed && !text::trim(begin).empty() && text::trim(end).empty();
            const auto beginMinutes = entryMinutes(begin);
            auto endMinutes = entryMinutes(end);
            const auto day = Date::parse(row.text(16));
            // Only an entry running on today's date takes the current minute as its end. A running
            // entry from an earlier day keeps an empty end, so its duration stays 0.
            if (running && day && *day == Date::today())
                endMinutes = nowMinuteOfDay();
            // The duration is in minutes. Begin 08:30 (510) and end 10:15 (615) give 105. A
            // missing time, or an end at or before the begin, for example across midnight, gives
            // 0.
            const int duration = beginMinutes && endMinutes && *endMinutes > *beginMinutes ? *endMinutes - *beginMinutes : 0;

            pugi::xml_node entry = parent.append_child("reportpersondetail");
            xml::add(entry, "guid", row.text(0));
            xml::add(entry, "staffid", row.integer(1));
            xml::add(entry, "staffname", row.text(2));
            xml::add(entry, "jobid", row.integer(3));
            xml::add(entry, "jobnumber", row.text(4));
            // An extra query supplies the client's numeric id, with 0 when no contact has that
            // guid.
            xml::add(entry, "clientid",
                     db.scalarInt("SELECT id FROM contacts WHERE guid = ?", {row.text(6)}, 0));
            xml::add(entry, "clientname", contactDisplayName(db, row.text(6)));
            xml::add(entry, "locationname", contactDisplayName(db, row.text(7)));
            xml::add(entry, "persongroupguid", row.text(8));
            xml::add(entry, "persongroupname", row.text(9));
            xml::add(entry, "persongroupccmitemname", row.text(10));
            xml::addFlag(entry, "ispresence", row.integer(11) != 0);
            xml::addFlag(entry, "cache_isdeleted", row.integer(12) != 0);
            xml::add(entry, "cache_isdirty", "0");
            xml::add(entry, "cache_isnew", "0");
            xml::add(entry, "ccmitemguid", row.text(13));
            xml::add(entry, "ccmitemname", row.text(35));
            xml::add(entry, "employee_begin", begin);
            xml::add(entry, "employee_end", end);
            // A parseable report date is normalised to the date followed by "T00:00:00". Anything
            // else is passed through raw.
            xml::add(entry, "reportdate", day ? day->toString() + "T00:00:00" : row.text(16));
            xml::add(entry, "description", row.text(17));
            xml::add(xml::add(entry, "employee_way_kmselector", ""), "key", row.text(18));
            xml::add(entry, "employee_way_licence_plate", row.text(19));
            xml::add(entry, "employee_value", text::formatDecimal(row.real(20)));
            xml::add(entry, "is_deleted", "0");
            const std::string title = row.text(5);
            // The job number alone, or "number - title" when the job has a title.
            xml::add(entry, "jobnumbertitle", title.empty() ? row.text(4) : row.text(4) + " - " + title);
            xml::add(entry, "partguid", row.text(21));
            xml::add(entry, "employee_begin_readable", readable(beginMinutes));
            // A running entry shows no readable end, even when the current time was used above to
            // compute its duration.
            xml::add(entry, "employee_end_readable", running ? std::string() : readable(endMinutes));
            xml::add(entry, "employee_duration_readable", timed ? formatDuration(duration) : std::string());
            xml::add(xml::add(entry, "result", ""), "resultkey", row.text(22));
            xml::add(entry, "problems", row.text(23));
            xml::addFlag(entry, "is_outoforder", row.integer(24) != 0);
            xml::add(entry, "is_outoforder_cause", row.text(25));
            xml::add(entry, "recommendations", row.text(26));
            pugi::xml_node type = xml::add(entry, "detailtype", "");
            xml::add(type, "key", row.text(27));
            xml::add(type, "name", row.text(28));
            xml::add(type, "editortype", editorType);
            xml::add(type, "editvalueformatstring", row.text(30));
            xml::add(type, "editvalueformatstringsuffix", row.text(31));
            xml::add(type, "editvaluelabel", row.text(32));
            xml::add(type, "editvaluedefault", "0");
            xml::add(xml::add(entry, "shift", ""), "shiftvalue", row.integer(33));
            xml::addFlag(entry, "isrunning", running);
            xml::add(entry, "signatureguid", row.text(34));
            // An entry counts as confirmed exactly when it carries a signature guid.
            xml::addFlag(entry, "isconfirmed", !row.text(34).empty());
        });
}

} // namespace planocloud
