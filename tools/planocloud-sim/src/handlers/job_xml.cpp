/*
 * Renders one job from the database as a job XML element: its numbers and dates, client and
 * location with names and addresses, the workflow state name, the user's schedule and group, then
 * its person groups, optional parts with defects, and check instructions. JobView sets which user
 * and day the per-user fields refer to, and whether schedule info and parts are written. Each job
 * costs one query for its row plus further queries for every contact lookup and child list, so
 * long lists issue many queries.
 */
#include "handlers/job_xml.h"

#include "handlers/contact_names.h"
#include "handlers/workflow_states.h"
#include "store/database.h"
#include "util/text.h"
#include "xml/xml_util.h"

namespace planocloud {

namespace {

struct Address {
    std::string street, zip, city;
};

// Fields stay empty when no contact has the GUID, including an empty GUID, for which the query
// still runs. The lookup is not limited to a tenant.
Address addressOf(store::Database &db, const std::string &guid) {
    Address address;
    db.query("SELECT street, zip_code, city FROM contacts WHERE guid = ?", {guid}, [&](const store::Row &row) {
        address = {row.text(0), row.text(1), row.text(2)};
    });
    return address;
}

void writePersonGroups(store::Database &db, pugi::xml_node job, std::int64_t jobId) {
    pugi::xml_node groups = job.append_child("persongroups");
    // Groups are sorted by position, then name; each group's persons are read by a nested query on
    // the group's guid.
    db.query("SELECT guid, name, ccm_item_name, show_always FROM person_groups WHERE job_id = ? ORDER BY position, name",
             {jobId}, [&](const store::Row &row) {
                 pugi::xml_node group = groups.append_child("persongroup");
                 xml::add(group, "guid", row.text(0));
                 xml::add(group, "name", row.text(1));
                 xml::add(group, "ccmitemname", row.text(2));
                 xml::addFlag(group, "showalways", row.integer(3) != 0);
                 // suppressworktimeinreports is always written as "0".
                 xml::add(group, "suppressworktimeinreports", "0");
                 pugi::xml_node persons = group.append_child("persongrouppersons");
                 // The JOIN drops group members whose user_id has no users row; members are sorted
                 // by full name.
                 db.query("SELECT p.guid, p.user_id, u.full_name, p.scheduled FROM person_group_persons p "
                          "JOIN users u ON u.id = p.user_id WHERE p.group_guid = ? ORDER BY u.full_name",
                          {row.text(0)}, [&](const store::Row &person) {
                              pugi::xml_node entry = persons.append_child("persongroupperson");
                              xml::add(entry, "guid", person.text(0));
                              xml::add(entry, "id", person.integer(1));
                              xml::add(entry, "name", person.text(2));
                              xml::addFlag(entry, "scheduled", person.integer(3) != 0);
                          });
             });
}

void writeParts(store::Database &db, pugi::xml_node job, std::int64_t jobId) {
    pugi::xml_node parts = job.append_child("parts");
    // Parts are sorted by position, and each part's defects are read by its guid, also sorted by
    // position.
    db.query("SELECT guid, part_number1, part_number2, description FROM job_parts WHERE job_id = ? ORDER BY position",
             {jobId}, [&](const store::Row &row) {
                 pugi::xml_node part = parts.append_child("part");
                 xml::add(part, "guid", row.text(0));
                 xml::add(part, "partnumber1", row.text(1));
                 xml::add(part, "partnumber2", row.text(2));
                 xml::add(part, "description", row.text(3));
                 pugi::xml_node defects = part.append_child("errordetails");
                 db.query("SELECT catalogue_number, error_description FROM part_defects WHERE part_guid = ? "
                          "ORDER BY position",
                          {row.text(0)}, [&](const store::Row &defect) {
                              pugi::xml_node entry = defects.append_child("errordetail");
                              xml::add(entry, "cataloguenumber", defect.text(0));
                              xml::add(entry, "errordescription", defect.text(1));
                          });
             });
}

void writeCheckInstructions(store::Database &db, pugi::xml_node job, std::int64_t jobId) {
    pugi::xml_node instructions = job.append_child("checkinstructions");
    // Sorted by id; the guid written here is the one that file requests pass as scopedata2.
    db.query("SELECT description, guid, name, name2, instruction_type, id FROM check_instructions WHERE job_id = ? "
             "ORDER BY id",
             {jobId}, [&](const store::Row &row) {
                 pugi::xml_node entry = instructions.append_child("checkinstruction");
                 xml::add(entry, "description", row.text(0));
                 xml::add(entry, "guid", row.text(1));
                 xml::add(entry, "name", row.text(2));
                 xml::add(entry, "name2", row.text(3));
                 xml::add(entry, "instructiontype", row.text(4));
                 xml::add(entry, "id", row.integer(5));
             });
}

} // namespace

void writeJob(store::Database &db, pugi::xml_node parent, std::int64_t jobId, const JobView &view) {
    // The job row is fetched by id alone; an unknown id appends nothing to parent.
    db.query(
        "SELECT id, job_number, offer_number, job_title, object_base_type, start_date, end_date, client_guid, "
        "client_person_guid, location_guid, location_person_guid, workflow_state, is_internal, is_presence, "
        "ccm_item_guid, ccm_item_name, work_name, offer_valid_until FROM jobs WHERE id = ?",
        {jobId}, [&](const store::Row &row) {
            // offer picks the state-name table and decides whether offervaliduntil is written.
            const bool offer = row.text(4) == "offer";
            const std::string clientGuid = row.text(7);
            const std::string locationGuid = row.text(9);
            // Each contact is read twice: once here for the address and once by contactDisplayName
            // for the name.
            const Address client = addressOf(db, clientGuid);
            const Address location = addressOf(db, locationGuid);
            pugi::xml_node job = parent.append_child("job");
            xml::add(job, "id", row.integer(0));
            xml::add(job, "jobnumber", row.text(1));
            xml::add(job, "offernumber", row.text(2));
            xml::add(job, "jobtitle", row.text(3));
            xml::add(job, "objectbasetype", row.text(4));
            xml::add(job, "start", row.text(5));
            xml::add(job, "end", row.text(6));
            xml::add(job, "clientguid", clientGuid);
            xml::add(job, "clientname", contactDisplayName(db, clientGuid));
            xml::add(job, "clientstreet", client.street);
            xml::add(job, "clientzipcode", client.zip);
            xml::add(job, "clientcity", client.city);
            xml::add(job, "clientpersonguid", row.text(8));
            xml::add(job, "clientpersonname", contactDisplayName(db, row.text(8)));
            const std::int64_t state = row.integer(11);
            // Offers and jobs name the same state number from separate tables.
            xml::add(job, "workflowstatename", offer ? workflow::offerStateName(state) : workflow::jobStateName(state));
            xml::add(job, "workflowstate", state);
            xml::add(job, "locationguid", locationGuid);
            xml::add(job, "locationname", contactDisplayName(db, locationGuid));
            xml::add(job, "locationstreet", location.street);
            xml::add(job, "locationzipcode", location.zip);
            xml::add(job, "locationcity", location.city);
            xml::add(job, "locationpersonguid", row.text(10));
            xml::add(job, "locationpersonname", contactDisplayName(db, row.text(10)));
            // With schedule info, scheduled is "1" when the user has a schedule row for this job
            // on view.day. timereadable joins time_from and time_to with an en dash, and stays
            // empty when there is none; if several rows match, the last one read wins.
            if (view.withScheduleInfo) {
                std::string timeReadable;
                bool scheduled = false;
                db.query("SELECT time_from, time_to FROM job_schedules WHERE job_id = ? AND user_id = ? AND day = ?",
                         {jobId, view.userId, view.day}, [&](const store::Row &schedule) {
                             scheduled = true;
                             timeReadable = schedule.text(0) + " – " + schedule.text(1);
                         });
                xml::add(job, "scheduled", scheduled ? "1" : "0");
                xml::add(job, "timereadable", timeReadable);
            }
            xml::addFlag(job, "isinternal", row.integer(12) != 0);
            xml::addFlag(job, "ispresence", row.integer(13) != 0);
            // is_projectperson is true when view.userId is a project person of this job.
            xml::addFlag(job, "is_projectperson",
                         db.exists("SELECT 1 FROM job_project_persons WHERE job_id = ? AND user_id = ?",
                                   {jobId, view.userId}));
            xml::add(job, "ccmitemguid", row.text(14));
            xml::add(job, "ccmitemname", row.text(15));
            // The group of this job the user belongs to, taking scheduled memberships first, then
            // the lowest position.
            xml::add(job, "persongroupname",
                     db.scalarText("SELECT g.name FROM person_groups g JOIN person_group_persons p "
                                   "ON p.group_guid = g.guid WHERE g.job_id = ? AND p.user_id = ? "
                                   "ORDER BY p.scheduled DESC, g.position LIMIT 1",
                                   {jobId, view.userId}));
            xml::add(job, "workname", row.text(16));
            if (offer)
                xml::add(job, "offervaliduntil", row.text(17));
            // Person groups and check instructions are always written; parts only when
            // view.withParts is set.
            writePersonGroups(db, job, jobId);
            if (view.withParts)
                writeParts(db, job, jobId);
            writeCheckInstructions(db, job, jobId);
        });
}

} // namespace planocloud
