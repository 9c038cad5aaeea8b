// Sales: opportunities, the sales job and offer lists, offer templates and offer requests.
#include "handlers/contact_names.h"
#include "handlers/handler.h"
#include "handlers/job_xml.h"
#include "handlers/workflow_states.h"

#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

#include <cstdio>
#include <vector>

namespace planocloud {

namespace {

// Adds one opportunitylist to the reply data and fills it from the tenant's opportunities, newest
// id first. An empty contactGuid lists them all, and a non-empty one lists only that contact's.
// The client name comes from a separate contactDisplayName lookup for each row.
void writeOpportunities(HandlerContext &context, Reply &reply, const std::string &contactGuid) {
    pugi::xml_node list = reply.data().append_child("opportunitylist");
    // contactGuid is bound twice: the first copy feeds the `? = ''` test that turns the contact
    // filter off, and the second is matched against contact_guid.
    context.db.query(
        "SELECT guid, contact_guid, id, number, subject, description, base_type, type, workflow_state, "
        "workflow_state_name FROM opportunities WHERE tenant = ? AND (? = '' OR contact_guid = ?) ORDER BY id DESC",
        {context.session.tenant, contactGuid, contactGuid}, [&](const store::Row &row) {
            pugi::xml_node opportunity = list.append_child("opportunity");
            xml::add(opportunity, "guid", row.text(0));
            xml::add(opportunity, "contactguid", row.text(1));
            xml::add(opportunity, "id", row.integer(2));
            xml::add(opportunity, "number", row.text(3));
            xml::add(opportunity, "subject", row.text(4));
            xml::add(opportunity, "description", row.text(5));
            xml::add(opportunity, "basetype", row.text(6));
            xml::add(opportunity, "type", row.text(7));
            xml::add(opportunity, "clientname", contactDisplayName(context.db, row.text(1)));
            // A name from the fixed table wins over the stored name. State 20 gives "Gewonnene VK
            // Chance" whatever workflow_state_name holds, while an unlisted state such as 5 gets
            // an empty lookup result and falls back to the stored column.
            const std::string known = workflow::opportunityStateName(row.integer(8));
            xml::add(opportunity, "workflowstatename", known.empty() ? row.text(9) : known);
            xml::add(opportunity, "workflowstate", row.integer(8));
        });
}

// Lists every opportunity of the session's tenant. Unlike setOpportunity, this calls no
// requireRight.
void getOpportunityList(HandlerContext &context, Reply &reply) {
    writeOpportunities(context, reply, std::string());
}

// The contact guid is trimmed first, so a whitespace-only value counts as empty and goes to
// missingField before any query runs.
void getOpportunities4Object(HandlerContext &context, Reply &reply) {
    const std::string guid = text::trim(xml::text(context.root(), "contactguid"));
    if (guid.empty())
        missingField("contactguid");
    writeOpportunities(context, reply, guid);
}

// Builds a number as prefix-year-sequence. The sequence is the row count returned by sql plus one,
// zero-padded to at least four digits. With prefix "VC" and 41 existing rows, the result is
// "VC-<year>-0042". Past 9999 the field simply grows wider. The count covers every year, so the
// sequence does not restart with a new year.
std::string nextNumber(HandlerContext &context, const char *prefix, const char *sql) {
    const int year = Date::today().year;
    // sql must take exactly one placeholder, which receives the tenant.
    const std::int64_t count = context.db.scalarInt(sql, {context.session.tenant}) + 1;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s-%04d-%04lld", prefix, year, static_cast<long long>(count));
    return buffer;
}

// Creates or updates one opportunity, keyed by guid within the tenant. The checks run in this
// order: sales right, opportunity node, guid, contactguid, that the contact exists, then a
// non-blank subject. Only a newly created opportunity gets a number; an update leaves the stored
// number alone.
void setOpportunity(HandlerContext &context, Reply &reply) {
    requireRight(context.session, context.session.rights.sales, "den Vertrieb");
    const pugi::xml_node opportunity = context.root().child("opportunity");
    if (!opportunity)
        missingField("opportunity");
    const std::string guid = text::trim(xml::text(opportunity, "guid"));
    if (guid.empty())
        missingField("opportunity/guid");
    const std::string contactGuid = text::trim(xml::text(opportunity, "contactguid"));
    if (contactGuid.empty())
        missingField("opportunity/contactguid");
    if (!contactExists(context.db, context.session.tenant, contactGuid))
        notFound("Der Kontakt " + contactGuid);
    if (text::trim(xml::text(opportunity, "subject")).empty())
        missingField("opportunity/subject");
    const bool exists = context.db.exists("SELECT 1 FROM opportunities WHERE tenant = ? AND guid = ?",
                                          {context.session.tenant, guid});
    // A positive id on a guid that the tenant does not have means the client is pointing at a
    // record that is not there. That case goes to notFound instead of silently creating a new one.
    // An id of 0 or no id at all means a new opportunity.
    if (!exists && xml::integer(opportunity, "id") > 0)
        notFound("Die Verkaufschance " + guid);
    const std::int64_t state = xml::integer(opportunity, "workflowstate");
    // The order matches the UPDATE placeholders: the seven SET columns, then guid and tenant for
    // the WHERE clause. The INSERT reuses the same nine values and appends the number. The subject
    // is stored untrimmed, even though the check above looked at the trimmed text.
    const store::Params values = {contactGuid,
                                  xml::text(opportunity, "subject"),
                                  xml::text(opportunity, "description"),
                                  xml::text(opportunity, "basetype"),
                                  xml::text(opportunity, "type"),
                                  state,
                                  xml::text(opportunity, "workflowstatename"),
                                  guid,
                                  context.session.tenant};
    if (exists) {
        context.db.execute("UPDATE opportunities SET contact_guid = ?, subject = ?, description = ?, base_type = ?, "
                           "type = ?, workflow_state = ?, workflow_state_name = ? WHERE guid = ? AND tenant = ?",
                           values);
        reply.message = "Verkaufschance gespeichert.";
    } else {
        // The opportunity number is drawn only here, from the tenant's current opportunity count.
        const std::string number = nextNumber(context, "VC", "SELECT COUNT(*) FROM opportunities WHERE tenant = ?");
        context.db.execute("INSERT INTO opportunities (contact_guid, subject, description, base_type, type, "
                           "workflow_state, workflow_state_name, guid, tenant, number) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                            values[8], number});
        reply.message = "Verkaufschance " + number + " angelegt.";
    }
}

// Lists the tenant's jobs or offers, excluding presence and internal jobs. jobtype must be exactly
// "job" or "offer" after trimming; any other value is rejected with a 400. The filter is a
// case-insensitive substring search over the job and offer numbers, the title, and the names of
// the client, the location and both contact persons. COALESCE turns a missing joined contact into
// an empty string. The ids are collected first and each is written by writeJob afterwards, so
// writeJob's own queries run after this query has finished.
void getJobs4Sales(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const std::string jobType = text::trim(xml::text(root, "jobtype"));
    if (jobType != "job" && jobType != "offer")
        throw RequestError("400", "jobtype muss job oder offer sein, nicht \"" + jobType + "\".");
    const std::string filter = text::trim(xml::text(root, "filter"));
    std::vector<std::int64_t> jobs;
    context.db.query(
        "SELECT j.id FROM jobs j LEFT JOIN contacts c ON c.guid = j.client_guid "
        "LEFT JOIN contacts l ON l.guid = j.location_guid LEFT JOIN contacts cp ON cp.guid = j.client_person_guid "
        "LEFT JOIN contacts lp ON lp.guid = j.location_person_guid WHERE j.tenant = ? "
        "AND j.object_base_type = ? AND j.is_presence = 0 AND j.is_internal = 0 AND (? = '' OR instr(lower(j.job_number "
        "|| ' ' || j.offer_number || ' ' || j.job_title || ' ' || COALESCE(c.company_name, '') || ' ' || "
        "COALESCE(l.company_name, '') || ' ' || COALESCE(cp.first_name, '') || ' ' || COALESCE(cp.last_name, '') || "
        "' ' || COALESCE(lp.first_name, '') || ' ' || COALESCE(lp.last_name, '')), lower(?)) > 0) "
        "ORDER BY j.start_date DESC, j.id",
        {context.session.tenant, jobType, filter, filter}, [&](const store::Row &row) { jobs.push_back(row.integer(0)); });
    pugi::xml_node list = reply.data().append_child("joblist");
    // Every job in the list shares one view, built from the current user and today's date.
    const JobView view{context.session.userId, Date::today().toString(), false, false};
    for (const std::int64_t job : jobs)
        writeJob(context.db, list, job, view);
}

// Appends one jobpositions node holding the positions of a single owner, identified by owner_kind
// and owner_key and sorted by the stored position index. Offer templates use owner kind "template"
// with the template id as a decimal string. setOfferRequest stores positions under "request" with
// the request guid as the key. count, factor and value1 are passed through as stored text.
void writePositions(HandlerContext &context, pugi::xml_node parent, const char *ownerKind, const std::string &ownerKey) {
    pugi::xml_node positions = parent.append_child("jobpositions");
    context.db.query("SELECT guid, position_type, position_subtype, object_type, object_id, name, name2, change_date, "
                     "description, article_nr, count, factor, value1 FROM job_positions "
                     "WHERE tenant = ? AND owner_kind = ? AND owner_key = ? ORDER BY position",
                     {context.session.tenant, ownerKind, ownerKey}, [&](const store::Row &row) {
                         pugi::xml_node position = positions.append_child("jobposition");
                         xml::add(position, "guid", row.text(0));
                         xml::add(position, "positiontype", row.text(1));
                         xml::add(position, "positionsubtype", row.text(2));
                         xml::add(position, "objecttype", row.text(3));
                         xml::add(position, "objectid", row.integer(4));
                         xml::add(position, "name", row.text(5));
                         xml::add(position, "name2", row.text(6));
                         xml::add(position, "changedate", row.text(7));
                         xml::add(position, "description", row.text(8));
                         xml::add(position, "articlenr", row.text(9));
                         xml::add(position, "count", row.text(10));
                         xml::add(position, "factor", row.text(11));
                         xml::add(position, "value1", row.text(12));
                     });
}

// Lists offer templates, optionally narrowed to those whose title contains filtertitle, ignoring
// case. An empty filter returns all templates. Templates are collected first, and each entry then
// gets its positions from a separate writePositions query.
void getOfferTemplates(HandlerContext &context, Reply &reply) {
    const std::string filter = text::trim(xml::text(context.root(), "filtertitle"));
    pugi::xml_node list = reply.data().append_child("offertemplatelist");
    struct Template {
        std::int64_t id;
        std::string title, baseType;
    };
    std::vector<Template> templates;
    context.db.query("SELECT id, title, object_base_type FROM offer_templates WHERE tenant = ? "
                     "AND (? = '' OR instr(lower(title), lower(?)) > 0) ORDER BY id",
                     {context.session.tenant, filter, filter}, [&](const store::Row &row) {
                         templates.push_back({row.integer(0), row.text(1), row.text(2)});
                     });
    for (const Template &found : templates) {
        pugi::xml_node entry = list.append_child("offertemplate");
        xml::add(entry, "id", found.id);
        xml::add(entry, "offertemplatetitle", found.title);
        xml::add(entry, "objectbasetype", found.baseType);
        writePositions(context, entry, "template", std::to_string(found.id));
    }
}

// Turns an offer request into a new offer job, records the request, and copies its positions.
// Nothing is written unless all validations pass. The reply carries the new offer number.
void setOfferRequest(HandlerContext &context, Reply &reply) {
    requireRight(context.session, context.session.rights.sales, "den Vertrieb");
    const std::string &tenant = context.session.tenant;
    const pugi::xml_node request = context.root().child("offerrequest");
    if (!request)
        missingField("offerrequest");
    const std::string guid = text::trim(xml::text(request, "guid"));
    if (guid.empty())
        missingField("offerrequest/guid");
    // A guid that was already received returns only a message, not an error, so a repeated
    // submission creates no second offer. This lookup is by guid alone and runs before the
    // remaining fields are validated.
    if (context.db.exists("SELECT 1 FROM offer_requests WHERE guid = ?", {guid})) {
        reply.message = "Die Angebotsanfrage ist bereits eingegangen.";
        return;
    }
    const std::string clientGuid = text::trim(xml::text(request, "clientguid"));
    if (clientGuid.empty())
        missingField("offerrequest/clientguid");
    if (!contactExists(context.db, tenant, clientGuid))
        notFound("Der Kontakt " + clientGuid);
    const std::string personGuid = text::trim(xml::text(request, "clientpersonguid"));
    // The contact person is optional. If one is given, it must be a contact of the same tenant
    // whose parent is the client.
    if (!personGuid.empty()
        && !context.db.exists("SELECT 1 FROM contacts WHERE tenant = ? AND guid = ? AND parent_guid = ?",
                              {tenant, personGuid, clientGuid}))
        throw RequestError("400", "Der Ansprechpartner " + personGuid + " gehört nicht zu diesem Kontakt.");
    const std::string title = text::trim(xml::text(request, "offerrequesttitle"));
    if (title.empty())
        missingField("offerrequest/offerrequesttitle");
    const std::string targetType = text::trim(xml::text(request, "targettype"));
    // Only the target type OFFER_GENERAL is accepted.
    if (targetType != "OFFER_GENERAL")
        throw RequestError("400", "Nicht unterstützter Zieltyp: " + targetType);
    const pugi::xml_node positions = request.child("jobpositions");
    // At least one jobposition child is required.
    if (!positions.child("jobposition"))
        missingField("offerrequest/jobpositions/jobposition");

    const Date today = Date::today();
    // Offer numbers count only the tenant's jobs of base type offer, so the first offer becomes
    // "ANG-<year>-0001".
    const std::string number =
        nextNumber(context, "ANG", "SELECT COUNT(*) FROM jobs WHERE tenant = ? AND object_base_type = 'offer'");
    // The offer starts in workflow state 10, which offerStateName shows as "Angebot zur Prüfung".
    // It is valid for 30 days from today, and the client also serves as its location.
    context.db.execute("INSERT INTO jobs (tenant, offer_number, job_title, object_base_type, start_date, client_guid, "
                       "client_person_guid, location_guid, workflow_state, offer_valid_until) "
                       "VALUES (?, ?, ?, 'offer', ?, ?, ?, ?, 10, ?)",
                       {tenant, number, title, today.toString(), clientGuid, personGuid, clientGuid,
                        today.addDays(30).toString()});
    // This must be read right after the jobs insert, before the next insert replaces the last row
    // id.
    const std::int64_t offerId = context.db.lastInsertId();
    context.db.execute("INSERT INTO offer_requests (guid, tenant, user_id, client_guid, client_person_guid, title, "
                       "target_type, offer_job_id, received) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {guid, tenant, context.session.userId, clientGuid, personGuid, title, targetType, offerId,
                        nowLocalIso()});
    // index runs from 0 in document order and is stored as position, so writePositions returns the
    // positions in the order they were received.
    int index = 0;
    for (const pugi::xml_node position : positions.children("jobposition")) {
        // A blank or whitespace-only value falls back to the default, and any other value is
        // stored trimmed. The other text fields are stored as sent.
        const auto orDefault = [&](const char *name, const char *fallback) {
            const std::string value = text::trim(xml::text(position, name));
            return value.empty() ? std::string(fallback) : value;
        };
        context.db.execute(
            "INSERT INTO job_positions (tenant, owner_kind, owner_key, position, guid, position_type, "
            "position_subtype, object_type, object_id, name, name2, change_date, description, article_nr, count, "
            "factor, value1) VALUES (?, 'request', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {tenant, guid, index++, xml::text(position, "guid"), xml::text(position, "positiontype"),
             xml::text(position, "positionsubtype"), xml::text(position, "objecttype"),
             xml::integer(position, "objectid"), xml::text(position, "name"), xml::text(position, "name2"),
             xml::text(position, "changedate"), xml::text(position, "description"), xml::text(position, "articlenr"),
             orDefault("count", "1"), orDefault("factor", "1"), orDefault("value1", "0")});
    }
    reply.message = "Angebot " + number + " wird erstellt.";
    // data1 hands the new offer number back to the caller alongside the message.
    reply.data1 = number;
}

} // namespace

// Binds each request name to its handler in this file. There are six names in total.
void registerSalesHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_OPPORTUNITYLIST", getOpportunityList);
    registry.add("GET_ZRWKP_OPPORTUNITIES4OBJECT", getOpportunities4Object);
    registry.add("SET_ZRWKP_OPPORTUNITY", setOpportunity);
    registry.add("GET_ZRWKP_JOBS4SALES", getJobs4Sales);
    registry.add("GET_ZRWKP_OFFERTEMPLATES4SALES", getOfferTemplates);
    registry.add("SET_ZRWKP_OFFERREQUEST", setOfferRequest);
}

} // namespace planocloud
