// Service reports: GET_ZRWKP_PLANOTIME_REPORT and SET_ZRWKP_PLANOTIME_REPORTPART.
#include "handlers/handler.h"

#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

#include <vector>

namespace planocloud {

namespace {

// Reads jobid from parent and requires a positive id of a job in the session's tenant.
std::int64_t requiredJob(HandlerContext &context, pugi::xml_node parent) {
    const std::int64_t jobId = xml::integer(parent, "jobid");
    if (jobId <= 0)
        missingField("jobid");
    if (!context.db.exists("SELECT 1 FROM jobs WHERE tenant = ? AND id = ?", {context.session.tenant, jobId}))
        notFound("Der Auftrag " + std::to_string(jobId));
    return jobId;
}

// Accepts only shifts 1, 2 and 4, the same values that shiftName names.
std::int64_t checkedShift(std::int64_t shift) {
    if (shift != 1 && shift != 2 && shift != 4)
        throw RequestError("400", "Unbekannte Schicht: " + std::to_string(shift));
    return shift;
}

// Writes one report part from a row whose columns follow getReport's SELECT order. The defect and
// check-instruction children are read by guid, in their stored position order.
void writePart(store::Database &db, pugi::xml_node parts, const store::Row &row) {
    const std::string guid = row.text(1);
    pugi::xml_node part = parts.append_child("part");
    xml::add(part, "id", row.integer(0));
    xml::add(part, "guid", guid);
    xml::add(part, "partguid", row.text(2));
    xml::add(part, "partnumber1", row.text(3));
    xml::add(part, "partnumber2", row.text(4));
    xml::add(part, "description", row.text(5));
    // The shift is written as an empty element that holds a shiftvalue child, which is the shape
    // setReportPart reads back.
    xml::add(xml::add(part, "shift", ""), "shiftvalue", row.integer(6));
    xml::add(part, "part_containernumber", row.text(7));
    xml::add(part, "part_serialnumber", row.text(8));
    xml::add(part, "part_chargenumber", row.text(9));
    xml::add(part, "part_deliverynumber", row.text(10));
    xml::add(part, "part_notes", row.text(11));
    // The start and end times are written only when stored. optionalTime stores NULL for a blank
    // time, so these elements are then absent.
    if (!row.isNull(12))
        xml::add(part, "datestart", row.text(12));
    if (!row.isNull(13))
        xml::add(part, "dateend", row.text(13));
    xml::add(part, "count_checked", row.integer(14));
    xml::add(part, "count_ok", row.integer(15));
    xml::add(part, "count_notok", row.integer(16));
    xml::add(part, "count_reworked", row.integer(17));
    xml::add(part, "count_reworked_ok", row.integer(18));
    xml::add(part, "count_failed", row.integer(19));
    pugi::xml_node defects = part.append_child("errordetails");
    db.query("SELECT catalogue_number, error_description, count_notok, count_reworked, count_reworked_ok, "
             "count_failed, note, is_checked FROM report_part_defects WHERE report_part_guid = ? ORDER BY position",
             {guid}, [&](const store::Row &defect) {
                 pugi::xml_node entry = defects.append_child("errordetail");
                 xml::add(entry, "cataloguenumber", defect.text(0));
                 xml::add(entry, "errordescription", defect.text(1));
                 xml::add(entry, "countnotok", defect.integer(2));
                 xml::add(entry, "countreworked", defect.integer(3));
                 xml::add(entry, "countreworkedok", defect.integer(4));
                 xml::add(entry, "countfailed", defect.integer(5));
                 xml::add(entry, "note", defect.text(6));
                 // ischecked is sent as the text true or false, not as a flag.
                 xml::add(entry, "ischecked", defect.integer(7) ? "true" : "false");
             });
    pugi::xml_node instructions = part.append_child("checkinstructions");
    db.query("SELECT c.description, c.guid, c.name, c.name2, c.instruction_type, c.id FROM report_part_instructions r "
             "JOIN check_instructions c ON c.guid = r.instruction_guid WHERE r.report_part_guid = ? ORDER BY r.position",
             {guid}, [&](const store::Row &instruction) {
                 pugi::xml_node entry = instructions.append_child("checkinstruction");
                 xml::add(entry, "description", instruction.text(0));
                 xml::add(entry, "guid", instruction.text(1));
                 xml::add(entry, "name", instruction.text(2));
                 xml::add(entry, "name2", instruction.text(3));
                 xml::add(entry, "instructiontype", instruction.text(4));
                 xml::add(entry, "id", instruction.integer(5));
             });
}

// Returns the parts recorded for one job, day and shift, with the shift defaulting to 1. The job
// and shift are checked before anything is written to the reply.
void getReport(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const std::int64_t jobId = requiredJob(context, root);
    const Date day = requiredDay(root, "date");
    const std::int64_t shift = checkedShift(xml::integer(root, "shift", 1));
    pugi::xml_node data = reply.data();
    xml::add(data, "jobid", jobId);
    xml::add(data, "date", day.toString() + "T00:00:00");
    xml::add(xml::add(data, "shift", ""), "shiftvalue", shift);
    pugi::xml_node parts = data.append_child("parts");
    context.db.query(
        "SELECT id, guid, part_guid, part_number1, part_number2, description, shift, container_number, serial_number, "
        "charge_number, delivery_number, notes, date_start, date_end, count_checked, count_ok, count_notok, "
        "count_reworked, count_reworked_ok, count_failed FROM report_parts "
        "WHERE tenant = ? AND job_id = ? AND day = ? AND shift = ? ORDER BY id",
        {context.session.tenant, jobId, day.toString(), shift},
        [&](const store::Row &row) { writePart(context.db, parts, row); });
}

std::int64_t count(pugi::xml_node parent, const char *name) {
    const std::int64_t value = xml::integer(parent, name);
    // Any negative count gets a 400.
    if (value < 0)
        throw RequestError("400", std::string("Negative Anzahl in ") + name);
    return value;
}

// A time "HH:mm" as sent, or null when the element is missing or blank.
store::Value optionalTime(pugi::xml_node parent, const char *name) {
    const std::string value = text::trim(xml::text(parent, name));
    // NULL is returned for a blank time, which the part row stores as is.
    if (value.empty())
        return nullptr;
    if (!parseTimeOfDay(value))
        throw RequestError("400", std::string("Ungültige Uhrzeit in ") + name + ": " + value);
    return value;
}

void deletePart(HandlerContext &context, const std::string &guid, std::int64_t jobId) {
    // execute returns the number of deleted rows. Zero means the guid is unknown, or belongs to
    // another tenant or job, and is answered as not found. The child rows are removed only after
    // the part itself.
    if (context.db.execute("DELETE FROM report_parts WHERE tenant = ? AND guid = ? AND job_id = ?",
                           {context.session.tenant, guid, jobId})
        == 0)
        notFound("Das Werkteil " + guid);
    context.db.execute("DELETE FROM report_part_defects WHERE report_part_guid = ?", {guid});
    context.db.execute("DELETE FROM report_part_instructions WHERE report_part_guid = ?", {guid});
}

// Creates, replaces or deletes one report part of a job. The part's defects and check instructions
// are rewritten completely from the request.
void setReportPart(HandlerContext &context, Reply &reply) {
    requireRight(context.session, context.session.rights.service, "den Service");
    const pugi::xml_node document = context.root().child("request_xml");
    if (!document)
        missingField("request_xml");
    const pugi::xml_node part = document.child("reportpart");
    if (!part)
        missingField("request_xml/reportpart");
    const std::int64_t jobId = requiredJob(context, document);
    const Date day = requiredDay(document, "date");
    const std::string guid = text::trim(xml::text(part, "guid"));
    if (guid.empty())
        missingField("reportpart/guid");
    const std::string &tenant = context.session.tenant;

    // The delete flag is read from request_xml, not from reportpart. Deletion needs only the job,
    // date and guid, and skips all part checks.
    if (xml::flag(document, "isdeleted")) {
        deletePart(context, guid, jobId);
        reply.message = "Werkteil gelöscht.";
        return;
    }

    const std::string partGuid = text::trim(xml::text(part, "partguid"));
    if (partGuid.empty())
        missingField("reportpart/partguid");
    struct JobPart {
        std::string number1, number2, description;
    };
    std::optional<JobPart> jobPart;
    // The part must belong to the job. Its numbers and description are copied from the job part,
    // not taken from the request.
    context.db.query("SELECT part_number1, part_number2, description FROM job_parts WHERE guid = ? AND job_id = ?",
                     {partGuid, jobId},
                     [&](const store::Row &row) { jobPart = JobPart{row.text(0), row.text(1), row.text(2)}; });
    if (!jobPart)
        notFound("Das Auftragsteil " + partGuid + " des Auftrags " + std::to_string(jobId));
    std::vector<std::string> instructions;
    // Every check instruction is validated before anything is written, so one unknown guid leaves
    // the stored part unchanged.
    for (const pugi::xml_node instruction : part.child("checkinstructions").children("checkinstruction")) {
        const std::string instructionGuid = text::trim(xml::text(instruction, "guid"));
        if (!context.db.exists("SELECT 1 FROM check_instructions WHERE guid = ? AND job_id = ?", {instructionGuid, jobId}))
            notFound("Die Prüfanweisung " + instructionGuid + " des Auftrags " + std::to_string(jobId));
        instructions.push_back(instructionGuid);
    }
    const bool exists = context.db.exists("SELECT 1 FROM report_parts WHERE tenant = ? AND guid = ?", {tenant, guid});
    // An unknown guid sent with a positive id is not found; an id of 0 or none creates the part.
    if (!exists && xml::integer(part, "id") > 0)
        notFound("Das Werkteil " + guid);

    // The order matches the UPDATE's SET columns followed by WHERE guid and tenant, and the
    // INSERT's column list is identical.
    const store::Params values = {
        jobId, day.toString(), checkedShift(xml::integer(xml::at(part, "shift"), "shiftvalue", 1)), partGuid,
        jobPart->number1, jobPart->number2, jobPart->description, xml::text(part, "part_containernumber"),
        xml::text(part, "part_serialnumber"), xml::text(part, "part_chargenumber"),
        xml::text(part, "part_deliverynumber"), xml::text(part, "part_notes"), optionalTime(part, "datestart"),
        optionalTime(part, "dateend"), count(part, "count_checked"), count(part, "count_ok"),
        count(part, "count_notok"), count(part, "count_reworked"), count(part, "count_reworked_ok"),
        count(part, "count_failed"), context.session.userId, guid, tenant};
    if (exists) {
        context.db.execute("UPDATE report_parts SET job_id = ?, day = ?, shift = ?, part_guid = ?, part_number1 = ?, "
                           "part_number2 = ?, description = ?, container_number = ?, serial_number = ?, "
                           "charge_number = ?, delivery_number = ?, notes = ?, date_start = ?, date_end = ?, "
                           "count_checked = ?, count_ok = ?, count_notok = ?, count_reworked = ?, "
                           "count_reworked_ok = ?, count_failed = ?, changed_by = ? WHERE guid = ? AND tenant = ?",
                           values);
        // The old defects and instructions are dropped so that the loops below replace them
        // instead of adding to them.
        context.db.execute("DELETE FROM report_part_defects WHERE report_part_guid = ?", {guid});
        context.db.execute("DELETE FROM report_part_instructions WHERE report_part_guid = ?", {guid});
    } else {
        context.db.execute("INSERT INTO report_parts (job_id, day, shift, part_guid, part_number1, part_number2, "
                           "description, container_number, serial_number, charge_number, delivery_number, notes, "
                           "date_start, date_end, count_checked, count_ok, count_notok, count_reworked, "
                           "count_reworked_ok, count_failed, changed_by, guid, tenant) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           values);
    }
    // Positions start at 0 in request order; writePart reads them back in this order.
    int position = 0;
    for (const pugi::xml_node defect : part.child("errordetails").children("errordetail")) {
        context.db.execute("INSERT INTO report_part_defects (tenant, report_part_guid, position, catalogue_number, "
                           "error_description, count_notok, count_reworked, count_reworked_ok, count_failed, note, "
                           "is_checked) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {tenant, guid, position++, xml::text(defect, "cataloguenumber"),
                            xml::text(defect, "errordescription"), count(defect, "countnotok"),
                            count(defect, "countreworked"), count(defect, "countreworkedok"),
                            count(defect, "countfailed"), xml::text(defect, "note"), xml::flag(defect, "ischecked")});
    }
    // The instructions are numbered again from 0, separately from the defects.
    position = 0;
    for (const std::string &instruction : instructions)
        context.db.execute("INSERT INTO report_part_instructions (tenant, report_part_guid, position, instruction_guid) "
                           "VALUES (?, ?, ?, ?)",
                           {tenant, guid, position++, instruction});
    reply.message = exists ? "Werkteil gespeichert." : "Werkteil angelegt.";
    // Returns the part's database id, looked up by guid, so a new part's id is known to the
    // client.
    reply.data1 = std::to_string(context.db.scalarInt("SELECT id FROM report_parts WHERE guid = ?", {guid}));
}

} // namespace

void registerReportHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_PLANOTIME_REPORT", getReport);
    registry.add("SET_ZRWKP_PLANOTIME_REPORTPART", setReportPart);
}

} // namespace planocloud
