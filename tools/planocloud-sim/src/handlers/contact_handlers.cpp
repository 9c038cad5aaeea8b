// Contacts: GET_ZRWKP_CONTACTLIST, SET_ZRWKP_CONTACT, GET_ZRWKP_CONTACTSALESSTATISTICS.
#include "handlers/contact_names.h"
#include "handlers/handler.h"
#include "handlers/workflow_states.h"

#include "util/text.h"
#include "xml/xml_util.h"

#include <set>

namespace planocloud {

namespace {

// Column list shared by the list query and the saved-contact reply. Its positions are the row
// indexes writeContact reads, from 0 for id up to 23 for division_id and 24 for division_name.
constexpr const char *contactColumns =
    "id, guid, parent_guid, contact_type, title_key, first_name, last_name, company_name, code, legal_form, street, "
    "city, zip_code, state, country, phone_business1, phone_business2, phone_mobile, phone_fax, email1, email2, "
    "workflow_state, job_title, division_id, division_name";

// Appends one contact element built from a row selected with contactColumns. The parent's id and
// display name need extra queries; without a parent guid, parent_id is sent as empty text rather
// than 0.
void writeContact(store::Database &db, pugi::xml_node parent, const store::Row &row) {
    pugi::xml_node contact = parent.append_child("contact");
    const std::string parentGuid = row.text(2);
    xml::add(contact, "id", row.integer(0));
    xml::add(contact, "guid", row.text(1));
    xml::add(contact, "parentguid", parentGuid);
    xml::add(contact, "contacttype", row.text(3));
    const std::int64_t parentId =
        parentGuid.empty() ? 0 : db.scalarInt("SELECT id FROM contacts WHERE guid = ?", {parentGuid});
    xml::add(contact, "parent_id", parentId ? std::to_string(parentId) : std::string());
    xml::add(contact, "parent_fullname", contactDisplayName(db, parentGuid));
    xml::add(contact, "contactname", contactDisplayName(db, row.text(1)));
    xml::add(xml::add(contact, "title", ""), "key", row.text(4));
    xml::add(contact, "firstname", row.text(5));
    xml::add(contact, "lastname", row.text(6));
    xml::add(contact, "companyname", row.text(7));
    xml::add(contact, "code", row.text(8));
    xml::add(contact, "legalform", row.text(9));
    xml::add(contact, "address_postal_street", row.text(10));
    xml::add(contact, "address_postal_city", row.text(11));
    xml::add(contact, "address_postal_zipcode", row.text(12));
    xml::add(contact, "address_postal_state", row.text(13));
    xml::add(contact, "address_postal_country", row.text(14));
    xml::add(contact, "phone_business1", row.text(15));
    xml::add(contact, "phone_business2", row.text(16));
    xml::add(contact, "phone_business_mobile", row.text(17));
    xml::add(contact, "phone_business_fax", row.text(18));
    xml::add(contact, "email1", row.text(19));
    xml::add(contact, "email2", row.text(20));
    // The workflow state is sent both as its name from workflow::contactStateName and as the raw
    // number.
    xml::add(contact, "workflowstatename", workflow::contactStateName(row.integer(21)));
    xml::add(contact, "workflowstate", row.integer(21));
    xml::add(contact, "jobtitle", row.text(22));
    pugi::xml_node division = xml::add(contact, "contactdivision", "");
    xml::add(division, "id", row.integer(23));
    xml::add(division, "name", row.text(24));
}

// Treats commas, semicolons, spaces, tabs and newlines as separators, trims each piece, drops
// empty ones and removes duplicates. For example, "a; b,,a" yields {a, b}.
std::set<std::string> guidList(const std::string &text) {
    std::set<std::string> guids;
    std::string normalized = text;
    for (char &c : normalized)
        if (c == ';' || c == ' ' || c == '\n' || c == '\t')
            c = ',';
    for (const std::string &part : text::split(normalized, ','))
        if (!text::trim(part).empty())
            guids.insert(text::trim(part));
    return guids;
}

// Lists the tenant's contacts filtered by parent guid, onlypersons and a free-text filter, then
// keeps only the requested guids when any were given. Organisations sort by company name, others
// by last name plus first name, with ties broken by id.
void getContactList(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const std::set<std::string> guids = guidList(xml::text(root, "contactguids"));
    const std::string filter = text::trim(xml::text(root, "filter"));
    const std::string parentGuid = text::trim(xml::text(root, "parentcontactguid"));
    const bool onlyPersons = xml::integer(root, "onlypersons") == 1;
    pugi::xml_node list = reply.data().append_child("contactlist");
    // The filter is a case-insensitive substring search over company name, legal form, names,
    // code, city and email1 joined by spaces, so a match can also span the boundary between two
    // fields.
    context.db.query(
        std::string("SELECT ") + contactColumns + " FROM contacts WHERE tenant = ? AND (? = '' OR parent_guid = ?) "
            "AND (? = 0 OR contact_type <> 'organisation') "
            "AND (? = '' OR instr(lower(company_name || ' ' || legal_form || ' ' || first_name || ' ' || last_name || ' ' "
            "|| code || ' ' || city || ' ' || email1), lower(?)) > 0) "
            "ORDER BY CASE contact_type WHEN 'organisation' THEN company_name ELSE last_name || first_name END, id",
        {context.session.tenant, parentGuid, parentGuid, onlyPersons, filter, filter}, [&](const store::Row &row) {
            // The guid restriction is applied per row after the query; an empty list means no
            // restriction.
            if (guids.empty() || guids.count(row.text(1)))
                writeContact(context.db, list, row);
        });
}

void setContact(HandlerContext &context, Reply &reply) {
    // Saving requires the session's sales right.
    requireRight(context.session, context.session.rights.sales, "den Vertrieb");
    const pugi::xml_node contact = context.root().child("contact");
    if (!contact)
        missingField("contact");
    const std::string guid = text::trim(xml::text(contact, "guid"));
    if (guid.empty())
        missingField("contact/guid");
    const std::string type = text::trim(xml::text(contact, "contacttype"));
    if (type.empty())
        missingField("contact/contacttype");
    // Any contact type other than "organisation" is stored as "person". Organisations need a
    // company name, and persons need a first or last name.
    const bool organisation = type == "organisation";
    if (organisation && text::trim(xml::text(contact, "companyname")).empty())
        missingField("contact/companyname");
    if (!organisation && text::trim(xml::text(contact, "lastname")).empty()
        && text::trim(xml::text(contact, "firstname")).empty())
        missingField("contact/lastname");
    const std::string parentGuid = text::trim(xml::text(contact, "parentguid"));
    // A given parent must be an existing contact of the same tenant.
    if (!parentGuid.empty() && !contactExists(context.db, context.session.tenant, parentGuid))
        notFound("Der übergeordnete Kontakt " + parentGuid);
    const bool exists = contactExists(context.db, context.session.tenant, guid);
    // A positive id with a guid that is not stored here names a contact that does not exist, so it
    // is answered as not found rather than created.
    if (!exists && xml::integer(contact, "id") > 0)
        notFound("Der Kontakt " + guid);
    // The order matches both the UPDATE's SET list followed by guid and tenant, and the INSERT
    // column list, so one Params serves both statements.
    const store::Params values = {
        parentGuid, organisation ? "organisation" : "person", xml::text(xml::at(contact, "title"), "key"),
        xml::text(contact, "firstname"), xml::text(contact, "lastname"), xml::text(contact, "companyname"),
        xml::text(contact, "code"), xml::text(contact, "legalform"), xml::text(contact, "address_postal_street"),
        xml::text(contact, "address_postal_city"), xml::text(contact, "address_postal_zipcode"),
        xml::text(contact, "address_postal_state"), xml::text(contact, "address_postal_country"),
        xml::text(contact, "phone_business1"), xml::text(contact, "phone_business2"),
        xml::text(contact, "phone_business_mobile"), xml::text(contact, "phone_business_fax"),
        xml::text(contact, "email1"), xml::text(contact, "email2"), xml::integer(contact, "workflowstate"),
        xml::text(contact, "jobtitle"), xml::integer(xml::at(contact, "contactdivision"), "id"),
        xml::text(xml::at(contact, "contactdivision"), "name"), guid, context.session.tenant};
    if (exists) {
        context.db.execute("UPDATE contacts SET parent_guid = ?, contact_type = ?, title_key = ?, first_name = ?, "
                           "last_name = ?, company_name = ?, code = ?, legal_form = ?, street = ?, city = ?, "
                           "zip_code = ?, state = ?, country = ?, phone_business1 = ?, phone_business2 = ?, "
                           "phone_mobile = ?, phone_fax = ?, email1 = ?, email2 = ?, workflow_state = ?, "
                           "job_title = ?, division_id = ?, division_name = ? WHERE guid = ? AND tenant = ?",
                           values);
    } else {
        context.db.execute("INSERT INTO contacts (parent_guid, contact_type, title_key, first_name, last_name, "
                           "company_name, code, legal_form, street, city, zip_code, state, country, phone_business1, "
                           "phone_business2, phone_mobile, phone_fax, email1, email2, workflow_state, job_title, "
                           "division_id, division_name, guid, tenant) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           values);
    }
    reply.message = exists ? "Kontakt gespeichert." : "Kontakt angelegt.";
    // The reply re-reads the saved row and writes it through writeContact, so it carries the
    // stored id and the resolved parent fields.
    context.db.query(std::string("SELECT ") + contactColumns + " FROM contacts WHERE guid = ?", {guid},
                     [&](const store::Row &row) { writeContact(context.db, reply.data(), row); });
}

// Sales figures for one contact, which counts as either client or client person. The reply gives
// open jobs (workflow_state below 200), open offers (state 0 or 10) and open opportunities (state
// 0), followed by open items, the credit line and revenues.
void getContactSalesStatistics(HandlerContext &context, Reply &reply) {
    const std::string guid = text::trim(xml::text(context.root(), "contactguid"));
    if (guid.empty())
        missingField("contactguid");
    const std::string &tenant = context.session.tenant;
    if (!contactExists(context.db, tenant, guid))
        notFound("Der Kontakt " + guid);
    pugi::xml_node data = reply.data();
    xml::add(data, "contactguid", guid);
    xml::add(data, "sales_openjobs",
             context.db.scalarInt("SELECT COUNT(*) FROM jobs WHERE tenant = ? AND object_base_type = 'job' "
                                  "AND workflow_state < 200 AND (client_guid = ? OR client_person_guid = ?)",
                                  {tenant, guid, guid}));
    xml::add(data, "sales_openoffers",
             context.db.scalarInt("SELECT COUNT(*) FROM jobs WHERE tenant = ? AND object_base_type = 'offer' "
                                  "AND workflow_state IN (0, 10) AND (client_guid = ? OR client_person_guid = ?)",
                                  {tenant, guid, guid}));
    xml::add(data, "sales_openopportunities",
             context.db.scalarInt("SELECT COUNT(*) FROM opportunities WHERE tenant = ? AND contact_guid = ? "
                                  "AND workflow_state = 0",
                                  {tenant, guid}));
    context.db.query("SELECT opos, opos_overdue, opos_overdue_days, credit_line FROM contacts WHERE guid = ?", {guid},
                     [&](const store::Row &row) {
                         xml::add(data, "opos", text::formatGermanDecimal(row.real(0), 2));
                         xml::add(data, "opos_overdue", text::formatGermanDecimal(row.real(1), 2));
                         xml::add(data, "opos_overdue_days", row.integer(2));
                         xml::add(data, "creditline", text::formatGermanDecimal(row.real(3), 2));
                         // Available credit is the credit line minus open items; for example, 5000
                         // and 1200.5 give 3799.5, sent as "3799,50" if formatGermanDecimal uses a
                         // decimal comma. The result is negative when open items exceed the line.
                         xml::add(data, "creditlineavailable",
                                  text::formatGermanDecimal(row.real(3) - row.real(0), 2));
                     });
    pugi::xml_node revenues = data.append_child("revenues");
    // Revenues are sent with quarters first, then years, then any other type, each group ordered
    // by date.
    context.db.query("SELECT type_key, date, value FROM contact_revenues WHERE tenant = ? AND contact_guid = ? "
                     "ORDER BY CASE type_key WHEN 'quarter' THEN 0 WHEN 'year' THEN 1 ELSE 2 END, date",
                     {tenant, guid}, [&](const store::Row &row) {
                         pugi::xml_node revenue = revenues.append_child("revenue");
                         xml::add(revenue, "typekey", row.text(0));
                         xml::add(revenue, "date", row.text(1));
                         xml::add(revenue, "value", text::formatGermanDecimal(row.real(2), 2));
                     });
}

} // namespace

// Binds each contact command name to its handler.
void registerContactHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_CONTACTLIST", getContactList);
    registry.add("SET_ZRWKP_CONTACT", setContact);
    registry.add("GET_ZRWKP_CONTACTSALESSTATISTICS", getContactSalesStatistics);
}

} // namespace planocloud
