/*
 * Builds the name shown for a contact from its GUID, and checks that a GUID belongs to a tenant's
 * contacts. An empty GUID skips the query in both functions: the name stays empty, and the check
 * answers false.
 */
#include "handlers/contact_names.h"

#include "store/database.h"
#include "util/text.h"

namespace planocloud {

std::string contactDisplayName(store::Database &db, const std::string &guid) {
    std::string name;
    if (guid.empty())
        return name;
    db.query("SELECT contact_type, company_name, legal_form, first_name, last_name FROM contacts WHERE guid = ?", {guid},
             [&](const store::Row &row) {
                 if (row.text(0) == "organisation") {
                     // trim drops the joining space when legal_form is empty, so a company without
                     // one shows just its name.
                     name = text::trim(row.text(1) + " " + row.text(2));
                 } else {
                     const std::string first = row.text(3);
                     const std::string last = row.text(4);
                     // Only when both parts are present does the name read "Last, First"; with one
                     // part missing the two are joined with no separator, so just the present part
                     // remains.
                     name = !first.empty() && !last.empty() ? last + ", " + first : last + first;
                 }
             });
    return name;
}

bool contactExists(store::Database &db, const std::string &tenant, const std::string &guid) {
    return !guid.empty() && db.exists("SELECT 1 FROM contacts WHERE tenant = ? AND guid = ?", {tenant, guid});
}

} // namespace planocloud
