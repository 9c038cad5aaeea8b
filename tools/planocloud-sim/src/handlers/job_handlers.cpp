// Job lists: GET_ZRWKP_JOBLIST (a user's jobs of a day) and GET_ZRWKP_JOBS4OBJECT (a contact's jobs).
#include "handlers/handler.h"
#include "handlers/job_xml.h"

#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

#include <vector>

namespace planocloud {

namespace {

// The jobs a user may book on a day: jobs running that day on which the user works (a person of
// one of its activities or a project member), plus internal jobs and presence cost carriers.
std::vector<std::int64_t> availableJobs(HandlerContext &context, const Date &day, bool onlyScheduled,
                                        bool onlyWithParts, std::int64_t filterJobId, const std::string &baseType) {
    // Job ids in the order the query below returns them.
    std::vector<std::int64_t> jobs;
    const std::int64_t user = context.session.userId;
    // With filterJobId above 0, only that job is a candidate, and the day range and membership
    // tests are skipped. With 0, a job must run that day and the user must belong to it; an empty
    // start or end counts as open, and the first ten characters compare the day, so
    // "yyyy-MM-ddTHH:mm" starts compare by their day. A negative filterJobId matches neither
    // branch and yields no jobs. The tenant, base type, state below 200 and the two optional
    // filters apply in every case.
    context.db.query(
        "SELECT j.id FROM jobs j WHERE j.tenant = ? AND j.object_base_type = ? AND j.workflow_state < 200 "
        "AND (? > 0 AND j.id = ? OR ? = 0 "
        "  AND (j.start_date = '' OR substr(j.start_date, 1, 10) <= ?) AND (j.end_date = '' OR substr(j.end_date, 1, 10) >= ?) "
        "  AND (j.is_internal = 1 OR j.is_presence = 1 "
        "    OR EXISTS (SELECT 1 FROM person_groups g JOIN person_group_persons p ON p.group_guid = g.guid "
        "               WHERE g.job_id = j.id AND p.user_id = ?) "
        "    OR EXISTS (SELECT 1 FROM job_project_persons pp WHERE pp.job_id = j.id AND pp.user_id = ?))) "
        "AND (? = 0 OR EXISTS (SELECT 1 FROM job_schedules s WHERE s.job_id = j.id AND s.user_id = ? AND s.day = ?)) "
        "AND (? = 0 OR EXISTS (SELECT 1 FROM job_parts jp WHERE jp.job_id = j.id)) "
        "ORDER BY j.id = (SELECT presence_cost_carrier FROM users WHERE id = ?) DESC, j.is_presence DESC, "
        "j.is_internal DESC, j.job_number",
        {context.session.tenant, baseType, filterJobId, filterJobId, filterJobId, day.toString(), day.toString(), user,
         user, onlyScheduled, user, day.toString(), onlyWithParts, user},
        [&](const store::Row &row) { jobs.push_back(row.integer(0)); });
    return jobs;
}

void getJobList(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    // currentdate is required; without it or with a bad date the request fails with 400.
    const Date day = requiredDay(root, "currentdate");
    std::string baseType = text::trim(xml::text(root, "objectbasetype"));
    // A missing objectbasetype means ordinary jobs.
    if (baseType.empty())
        baseType = "job";
    // The view carries the session user and the day; its two flags come from iswithscheduleinfo
    // and iswithparts.
    JobView view{context.session.userId, day.toString(), xml::flag(root, "iswithscheduleinfo"),
                 xml::flag(root, "iswithparts")};
    const bool onlyScheduled = xml::flag(root, "isonlyscheduled");
    const bool onlyWithParts = xml::flag(root, "isonlywithparts");
    const std::int64_t filterJobId = xml::integer(root, "filterjobid");
    pugi::xml_node list = reply.data().append_child("joblist");
    for (const std::int64_t job : availableJobs(context, day, onlyScheduled, onlyWithParts, filterJobId, baseType))
        writeJob(context.db, list, job, view);

    // The week ahead: what the user is scheduled for after the day (the app does not read it).
    pugi::xml_node future = reply.data().append_child("joblistfuture");
    // Days strictly after the given day, up to and including seven days later. DISTINCT lists a
    // job scheduled on several of those days only once.
    context.db.query("SELECT DISTINCT s.job_id FROM job_schedules s JOIN jobs j ON j.id = s.job_id "
                     "WHERE j.tenant = ? AND s.user_id = ? AND s.day > ? AND s.day <= ? ORDER BY s.day, s.job_id",
                     {context.session.tenant, context.session.userId, day.toString(), day.addDays(7).toString()},
                     [&](const store::Row &row) {
                         JobView futureView = view;
                         // Future entries never include parts, whatever the request asked for.
                         futureView.withParts = false;
                         writeJob(context.db, future, row.integer(0), futureView);
                     });
}

void getJobs4Object(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const std::string jobType = text::trim(xml::text(root, "jobtype"));
    // Only exactly job or offer is accepted, after trimming and with letter case as given.
    if (jobType != "job" && jobType != "offer")
        throw RequestError("400", "jobtype muss job oder offer sein, nicht \"" + jobType + "\".");
    const std::string guid = text::trim(xml::text(root, "clientguid"));
    if (guid.empty())
        missingField("clientguid");
    pugi::xml_node list = reply.data().append_child("joblist");
    // Per-user fields refer to the session user and today's date, not a requested day.
    const JobView view{context.session.userId, Date::today().toString(), true, false};
    std::vector<std::int64_t> jobs;
    // The guid may match the client, the client person or the location. Unlike the day list there
    // is no workflow-state or membership filter; ids come newest start first.
    context.db.query("SELECT id FROM jobs WHERE tenant = ? AND object_base_type = ? "
                     "AND (client_guid = ? OR client_person_guid = ? OR location_guid = ?) ORDER BY start_date DESC, id",
                     {context.session.tenant, jobType, guid, guid, guid},
                     [&](const store::Row &row) { jobs.push_back(row.integer(0)); });
    for (const std::int64_t job : jobs)
        writeJob(context.db, list, job, view);
}

} // namespace

void registerJobHandlers(HandlerRegistry &registry) {
    // Both kinds use the default needsSession.
    registry.add("GET_ZRWKP_JOBLIST", getJobList);
    registry.add("GET_ZRWKP_JOBS4OBJECT", getJobs4Object);
}

} // namespace planocloud
